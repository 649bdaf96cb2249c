// Everything of one script object, 42509 bytes.  Each object's state lives
// in its own block; the working state is the loaded object's block, or the
// detached state when none is loaded.  Blocks are copied whole when a new
// object takes the working state over and when a destroyed object's tables
// stay behind as the detached state, so no member may refer to a place
// inside the block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/limits.h"
#include "state/keyword_entry.h"
#include "state/symbol_records.h"
#include "state/variable_entry.h"

namespace rivevare::state {

#pragma pack(push, 1)
struct ScrObjectState {
    KeywordEntry Keywords[base::kMaxKeywords];  // 0..LastKeywordIndex in use
    VariableEntry Variables[base::kMaxVariables];  // 0..LastVarIndex in use
    char Delimiters[base::kDelimitersSize];  // NUL-terminated token delimiters
    ShortText Operators;               // a one-character token's number is its place here
    std::int16_t LastKeywordIndex;     // -1: empty
    std::int16_t LastVarIndex;         // -1: empty
    std::uint8_t AlphaMode;            // 1: letters end a word in progress
    SymbolStore Symbols;         // integer and real variables
    std::uint8_t Reserved[229];
};
#pragma pack(pop)

static_assert(sizeof(ScrObjectState) == base::kStateSize);
static_assert(offsetof(ScrObjectState, Keywords) == 0);
static_assert(offsetof(ScrObjectState, Variables) == 6400);
static_assert(offsetof(ScrObjectState, Delimiters) == 41856);
static_assert(offsetof(ScrObjectState, Operators) == 41921);
static_assert(offsetof(ScrObjectState, LastKeywordIndex) == 42177);
static_assert(offsetof(ScrObjectState, LastVarIndex) == 42179);
static_assert(offsetof(ScrObjectState, AlphaMode) == 42181);
static_assert(offsetof(ScrObjectState, Symbols) == 42182);
// The store's first links lie on multiples of 8 in a block that is aligned
// as malloc aligns, where a leak checker looks for pointers.
static_assert((offsetof(ScrObjectState, Symbols) + offsetof(SymbolStore, Head)) % 8 == 0);

// The characters with the codes 1 to 32, ascending.
extern const char kDefaultDelimiters[33];
// The 25 operator characters in the order of their token numbers.
constexpr std::string_view kDefaultOperators = "+-*/\"';:[]{}()!@#$%^&=<>,";
static_assert(kDefaultOperators.size() == 25);

// Sets the delimiters and the operator string back to their defaults.
void ResetSettings(ScrObjectState& state) noexcept;

}  // namespace rivevare::state
