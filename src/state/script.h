// One script object as the code below the doors sees it: its state block,
// the versions of the block's tables, and the data derived from them, which
// lives beside the block (the block's layout is fixed) and is rebuilt only
// when a table it derives from has changed.  The doors hand a Script down to
// every call that works on an object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/object_state.h"
#include "state/record_index.h"
#include "state/scan_sets.h"
#include "state/symbol_records.h"
#include "state/word_classes.h"

namespace rivevare::state {

// The parts of a state that data is derived from.
enum class Table : std::uint8_t { kKeywords, kVariables, kSymbols, kSettings };
constexpr std::size_t kTableCount = 4;

// The versions of one object's tables.  One 64-bit counter counts every
// change of the object's tables; a table's version is the count at its last
// change, so no version is ever given twice, and data built for a version is
// current exactly while its table still has that version.  Writing a value
// into a variable changes no table: nothing is derived from values.
class TableVersions {
public:
    std::uint64_t Of(Table table) const noexcept { return versions_[Index(table)]; }
    // The count of changes so far: while it stays the same, no table changed.
    std::uint64_t Count() const noexcept { return count_; }

    // Records a change of table and gives the version it had before.
    std::uint64_t Changed(Table table) noexcept {
        std::uint64_t before = versions_[Index(table)];
        versions_[Index(table)] = ++count_;
        return before;
    }

    // The block was filled anew as a whole.
    void AllChanged() noexcept {
        for (std::uint64_t& version : versions_) version = ++count_;
    }

private:
    static constexpr std::size_t Index(Table table) noexcept { return static_cast<std::size_t>(table); }

    // Derived data starts built for version 0, which no table ever has.
    std::uint64_t count_ = kTableCount;
    std::uint64_t versions_[kTableCount] = {1, 2, 3, 4};
};

struct KeywordNameOf {
    std::string_view operator()(const ScrObjectState& state, int record) const noexcept {
        return base::View(state.Keywords[record].Name);
    }
};
struct VariableNameOf {
    std::string_view operator()(const ScrObjectState& state, int record) const noexcept {
        return base::View(state.Variables[record].Name);
    }
};

// Twice the tables' capacities.
using KeywordIndex = NameIndex<9, KeywordNameOf>;
using VariableIndex = NameIndex<8, VariableNameOf>;
static_assert((1 << 9) >= 2 * base::kMaxKeywords && (1 << 8) >= 2 * base::kMaxVariables);

// The scan sets of the object's own delimiters in token mode, as the
// tokenizer scans, for a version of the settings and an alpha mode.
struct TokenScanSets {
    std::uint64_t built_for;
    std::uint8_t alpha_mode;
    ScanSets sets;
};

// What the tokenizer's common path reads besides the token settings, the
// token-mode scan sets and the word classes, with the count of table changes
// (TableVersions::Count) and the state's alpha-mode byte for which those
// were last found current; built_at 0 for never.  The common path serves
// only with word classes that hold the whole store and delimiters that are
// not empty.
struct TokenPath {
    std::uint64_t built_at;
    std::uint8_t alpha_mode;
    std::uint8_t serves;
    // Each character's operator token when it is a break character below
    // 128, kNoToken for every other.
    std::int16_t break_tokens[256];
};

// The sets of the last scan with other delimiters (those a host passes to
// the word utilities), with the delimiters and modes they were built for.
// Delimiter texts longer than the key are not kept.
struct ScanSetCache {
    static constexpr std::uint64_t kNoShape = ~std::uint64_t{0};

    ScanSets sets;
    std::uint64_t shape;  // kNoShape: no key kept
    char key[base::kDelimitersSize - 1];
};

// What the tokenizer reads off the object's settings: the length of its
// delimiters and each character's place in its operator string.
struct TokenSettings {
    std::uint64_t built_for;
    std::size_t delimiter_length;
    std::int16_t operator_tokens[256];
};

// The store's nodes of names that the evaluator found before, keyed by a
// short name's bytes, for a version of the store's nodes: each in the slot
// its key's hash gives or the first free one after it (the key 0: free).
// At most three slots in four are filled, so that a name not known is told
// so within a few probes; names beyond those are looked up in full.
struct NodeOfName {
    std::uint64_t key;
    SymbolNode* node;
};
struct KnownNodes {
    static constexpr std::size_t kSlots = 512;
    static constexpr std::size_t kMostFilled = kSlots / 4 * 3;
    std::uint64_t built_for;
    std::size_t filled;
    NodeOfName nodes[kSlots];
};

struct DerivedData {
    KeywordIndex keywords;
    VariableIndex variables;
    TokenScanSets token_sets;
    TokenPath token_path{0, 0, 0, {}};
    ScanSetCache scan_sets{{}, ScanSetCache::kNoShape, {}};
    TokenSettings token_settings;
    KnownNodes known_nodes;
    WordClasses word_classes;
};

struct Script {
    ScrObjectState* state;
    TableVersions versions;
    DerivedData derived;

    // The versions the word classes are to be built for.
    WordClasses::Versions WordClassVersions() const noexcept {
        return {versions.Of(Table::kKeywords), versions.Of(Table::kVariables), versions.Of(Table::kSymbols)};
    }
};

}  // namespace rivevare::state
