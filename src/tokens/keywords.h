// The keyword table of a script's state: the host's keywords with their
// token numbers, the fixed tokens of the operator characters and built-in
// function names, and the lookups between names and tokens.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "base/limits.h"
#include "rivevare/rivevare.h"
#include "state/script.h"
#include "tokens/builtins.h"

namespace rivevare::tokens {

// Token numbers: 1..25 the operator characters by place in Operators,
// 32..40 the built-in names, 41..99 reserved for built-in names.  A keyword
// takes any token from 32 on; those up to 99 are never found by their token.
constexpr std::int16_t kLastReservedToken = RV_TOKEN_FIRST_KEYWORD - 1;
constexpr std::int16_t kLowestKeywordToken = RV_TOKEN_ABS;

// AddKeyword's refusals, in the order in which it tests for them.
constexpr std::int16_t kKeywordNameTooLong = RV_KEYWORD_NAME_TOO_LONG;
constexpr std::int16_t kKeywordTableFull = RV_KEYWORD_TABLE_FULL;
constexpr std::int16_t kKeywordTokenTooLow = RV_KEYWORD_TOKEN_TOO_LOW;
constexpr std::int16_t kKeywordBadName = RV_KEYWORD_BAD_NAME;  // empty, a blank, or not a valid name
constexpr std::int16_t kKeywordNameTaken = RV_KEYWORD_NAME_TAKEN;

// What the name lookup gives for a name that stands for no token; a record
// holding -1 as its token is therefore never found by its name.
constexpr std::int16_t kNoToken = RV_KEYWORD_NO_TOKEN;

// What the tokenizer and the name lookup read off the script's settings:
// the length of its delimiters and each character's first place in its
// operator string (kNoToken for none), made again for a new version of the
// settings.
const state::TokenSettings& RebuildTokenSettings(state::Script& script) noexcept;
inline const state::TokenSettings& CurrentTokenSettings(state::Script& script) noexcept {
    const state::TokenSettings& settings = script.derived.token_settings;
    if (settings.built_for == script.versions.Of(state::Table::kSettings)) return settings;
    return RebuildTokenSettings(script);
}

// The token of a name, or kNoToken; the name is cut to 16 characters and compared
// exactly (it is not upper-cased).  A one-character name is looked up among
// the operator characters only; then come the built-in names, then the first
// keyword record, from record 0 on, that holds the name.
std::int16_t LookupKeywordName(state::Script& script, std::string_view name) noexcept;

// The name of a token, or an empty text: an operator character, a built-in
// name, or the name of the first record holding a token outside 0..99.  The
// view is valid until the state's table changes.
std::string_view LookupKeywordToken(const state::ScrObjectState& state, std::int16_t token) noexcept;

// Whether a name (upper-cased, cut to 16) may be a keyword: not empty, not
// starting with 0..9, only letters, digits and the underscore, none of them
// an operator character.
bool IsValidKeywordName(const state::ScrObjectState& state, std::string_view name) noexcept;

// The keyword calls.  A change of the records or of the last index is a
// change of the keyword table's version.
std::int16_t AddKeyword(state::Script& script, std::string_view name, std::int16_t token) noexcept;
// In line: the tokenizer asks on every call.
inline std::int16_t KeywordCount(const state::ScrObjectState& state) noexcept {
    int last = state.LastKeywordIndex;
    return static_cast<std::int16_t>(std::clamp(last + 1, 0, base::kMaxKeywords));
}
// The name of keyword n (from 1) as stored, or an empty text.
std::string_view KeywordAt(const state::ScrObjectState& state, std::int16_t n) noexcept;
// The token of a name as written, or -1 also when it is longer than 16.
std::int16_t KeywordTokenOf(state::Script& script, std::string_view name) noexcept;
void ZapKeywords(state::Script& script) noexcept;

}  // namespace rivevare::tokens
