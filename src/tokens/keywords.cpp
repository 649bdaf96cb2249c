/*
 * Translates between names and tokens over three sources, tried in this order: the operator
 * string, the built-in table and the keyword records. Adding or clearing records changes the state
 * first and then advances the keyword version, which goes along with each index search so that
 * derived data can be matched to the table it was built from. Adding also runs the name lookup
 * first, so that a name it already resolves is refused.
 */
#include "tokens/keywords.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "base/ansi.h"
#include "base/names.h"
#include "base/short_text.h"
#include "state/object_state.h"

namespace rivevare::tokens {

const state::TokenSettings& RebuildTokenSettings(state::Script& script) noexcept {
    state::TokenSettings& settings = script.derived.token_settings;
    const state::ScrObjectState& state = *script.state;
    settings.delimiter_length = strnlen(state.Delimiters, base::kDelimitersSize - 1);
    std::fill(std::begin(settings.operator_tokens), std::end(settings.operator_tokens), kNoToken);
    std::string_view operators = base::View(state.Operators);
    // Runs from the last operator to the first so that the earliest of two equal characters wins:
    // with "+-+" the plus is given 3, then 1. A token is the position counted from 1.
    for (std::size_t i = operators.size(); i-- > 0;) {
        settings.operator_tokens[static_cast<unsigned char>(operators[i])] = static_cast<std::int16_t>(i + 1);
    }
    settings.built_for = script.versions.Of(state::Table::kSettings);
    return settings;
}

std::int16_t LookupKeywordName(state::Script& script, std::string_view name) noexcept {
    name = base::Cut(name, base::kMaxNameLength);
    const state::ScrObjectState& state = *script.state;
    // A single character is answered by the operator table alone; neither built-ins nor records
    // are consulted for it.
    if (name.size() == 1) return CurrentTokenSettings(script).operator_tokens[static_cast<unsigned char>(name[0])];
    if (const BuiltinEntry* builtin = FindBuiltin(name)) return builtin->token;
    int record =
        script.derived.keywords.Find(state, name, KeywordCount(state), script.versions.Of(state::Table::kKeywords));
    return record >= 0 ? state.Keywords[record].Token : kNoToken;
}

std::string_view LookupKeywordToken(const state::ScrObjectState& state, std::int16_t token) noexcept {
    std::string_view operators = base::View(state.Operators);
    // Token 2 under the operators "+-" gives "-".
    if (token >= 1 && static_cast<std::size_t>(token) <= operators.size()) {
        return operators.substr(static_cast<std::size_t>(token - 1), 1);
    }
    if (token >= kFirstBuiltinToken && token <= kLastBuiltinToken) {
        return kBuiltins[static_cast<std::size_t>(token - kFirstBuiltinToken)].name;
    }
    // Reserved numbers that matched above neither an operator nor a built-in have no name, even if
    // a record carries one. Negative tokens go on to the scan, where the first matching record
    // wins.
    if (token >= 0 && token <= kLastReservedToken) return {};
    for (int record = 0, records = KeywordCount(state); record < records; ++record) {
        if (state.Keywords[record].Token == token) return base::View(state.Keywords[record].Name);
    }
    return {};
}

// The answer depends on the operators now set: a character that is one of them spoils the name.
bool IsValidKeywordName(const state::ScrObjectState& state, std::string_view name) noexcept {
    name = base::Cut(name, base::kMaxNameLength);
    if (name.empty() || base::IsDecimalDigit(name[0])) return false;
    std::string_view operators = base::View(state.Operators);
    return std::all_of(name.begin(), name.end(), [operators](char c) {
        return base::IsNameChar(c) && operators.find(c) == std::string_view::npos;
    });
}

std::int16_t AddKeyword(state::Script& script, std::string_view name, std::int16_t token) noexcept {
    // Tested on the name as given, before it is converted for storage. The order of the checks
    // decides which code is returned when several apply.
    if (name.size() > base::kMaxNameLength) return kKeywordNameTooLong;
    base::Name16 stored = base::StoredName(name);
    std::string_view upper_name = base::View(stored);
    state::ScrObjectState& state = *script.state;
    std::int16_t record = KeywordCount(state);
    if (record == base::kMaxKeywords) return kKeywordTableFull;
    if (token < kLowestKeywordToken) return kKeywordTokenTooLow;
    // An empty name is refused before the lookup, which could find an empty
    // name loaded from a file.
    if (upper_name.empty() || upper_name.find(' ') != std::string_view::npos) return kKeywordBadName;
    if (LookupKeywordName(script, upper_name) >= 0) return kKeywordNameTaken;
    if (!IsValidKeywordName(state, upper_name)) return kKeywordBadName;

    // The record is filled before LastKeywordIndex takes it into use.
    base::Assign(state.Keywords[record].Name, upper_name);
    state.Keywords[record].Token = token;
    state.LastKeywordIndex = record;
    std::uint64_t before = script.versions.Changed(state::Table::kKeywords);
    std::uint64_t now = script.versions.Of(state::Table::kKeywords);
    // Both versions are passed so that data current before the append can be extended by this one
    // record.
    script.derived.keywords.Appended(state, record, before, now);
    if (script.derived.word_classes.ExtendsFor(&state::WordClasses::Versions::keywords, before, now)) {
        script.derived.word_classes.EnterKeyword(upper_name, token);
    }
    return record;
}

// Counts from 1, while AddKeyword returns an index from 0: the record added as 3 is read here with
// 4.
std::string_view KeywordAt(const state::ScrObjectState& state, std::int16_t n) noexcept {
    if (n < 1 || n > KeywordCount(state)) return {};
    return base::View(state.Keywords[n - 1].Name);
}

// A name over the limit is refused here because the lookup would cut it and could match its
// beginning.
std::int16_t KeywordTokenOf(state::Script& script, std::string_view name) noexcept {
    return name.size() > base::kMaxNameLength ? std::int16_t{-1} : LookupKeywordName(script, name);
}

void ZapKeywords(state::Script& script) noexcept {
    // The records keep their bytes; only the count drops to zero, so the version must change too
    // or the old index would still seem current.
    script.state->LastKeywordIndex = -1;
    script.versions.Changed(state::Table::kKeywords);
}

}  // namespace rivevare::tokens
