/*
 * Holds the out-of-line half of the tokenizer: the general route that handles every word, and the
 * upkeep of the table that lets the inline NextToken avoid it. RenewTokenPath stamps that table
 * with the version count, and NextToken comes here when the path cannot serve or a word is too
 * long or not ASCII. Both routes classify through MeaningOfKey and CodeOf, so they agree on a
 * word's code.
 */
#include "tokens/tokenizer.h"

#include "base/names.h"
#include "base/short_text.h"
#include "state/object_state.h"
#include "tokens/keywords.h"
#include "vars/symbol_store.h"

namespace rivevare::tokens {
namespace {

// The operator token of a break character, by its place in the operator
// string; kNoToken for any other character, and for one above 127, which
// the word's lookup upper-cases by the character set.
std::int16_t OperatorOfBreak(const state::TokenSettings& settings, std::uint8_t klass, unsigned char c) noexcept {
    if ((klass & state::ScanSets::kBreak) == 0 || c >= 0x80) return kNoToken;
    // 'a' (97) reads entry 65, that of 'A', just as the upper-cased key does in MeaningOfKey.
    return settings.operator_tokens[c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c];
}

}  // namespace

void detail::TakeQuotedString(std::int16_t& pos, std::string_view line, char quote, ShortText& text,
                              std::int16_t& code) noexcept {
    std::size_t start = static_cast<std::size_t>(pos);
    std::size_t end = line.find(quote, start);
    bool closed = end != std::string_view::npos;
    if (!closed) end = line.size();
    std::size_t after = closed ? end + 1 : end;
    // With the line "ab" c, quotes included, and pos 1, the closing quote is at 3 and pos becomes
    // 4; without the c part nothing follows the quote and pos becomes -1.
    pos = after >= line.size() ? std::int16_t{-1} : static_cast<std::int16_t>(after);
    code = NT_STRING;
    base::Assign(text, line.substr(start, end - start));
}

void detail::NextTokenInGeneral(state::Script& script, std::int16_t& pos, std::string_view line, ShortText& text,
                                std::int16_t& code) noexcept {
    const state::ScrObjectState& state = *script.state;
    // Tested before the position, so an empty keyword table leaves pos as it was.
    if (KeywordCount(state) == 0) {
        base::Assign(text, {});
        code = NT_NO_KEYWORDS;
        return;
    }
    if (pos > 0 && static_cast<std::size_t>(pos) > line.size()) return NoWord(pos, line.size(), text, code);
    const state::TokenSettings& settings = CurrentTokenSettings(script);
    std::string_view delimiters(state.Delimiters, settings.delimiter_length);
    std::string_view word = words::FindTokenWord(script, pos, line, delimiters);
    if (pos == -1) return NoWord(pos, line.size(), text, code);
    WordMeaning meaning = MeaningOf(script, settings, word);
    // Operator tokens count from 1, so token 5 is chars[4], the quote that must also close the
    // string.
    if (OpensQuotedString(meaning.token)) {
        return TakeQuotedString(pos, line, state.Operators.chars[meaning.token - 1], text, code);
    }
    // The code is worked out before text is written, because text may overlap the line being read.
    code = CodeOf(meaning, IsNumberWord(word));
    base::Assign(text, word);
}

bool detail::RenewTokenPath(state::Script& script) noexcept {
    state::TokenPath& path = script.derived.token_path;
    path.built_at = script.versions.Count();
    path.alpha_mode = script.state->AlphaMode;
    // Set before the early returns, so a refusal is stamped too and is not worked out again until
    // a table or the alpha mode changes.
    path.serves = 0;
    const state::TokenSettings& settings = CurrentTokenSettings(script);
    if (settings.delimiter_length == 0) return false;
    const state::ScanSets& sets =
        words::TokenSets(script, std::string_view(script.state->Delimiters, settings.delimiter_length));
    // This call also refreshes the word classes, which NextToken then reads without a check of its
    // own.
    if (!CurrentWordClasses(script).HoldsWholeStore()) return false;
    for (int c = 0; c < 256; ++c) {
        path.break_tokens[c] = OperatorOfBreak(settings, sets.classes[c], static_cast<unsigned char>(c));
    }
    path.serves = 1;
    return true;
}

// The search may replace the store's cached find.
bool detail::StoreHolds(state::Script& script, std::string_view word) noexcept {
    base::Name16 stored = base::StoredName(word);
    return vars::FindStored(script.state->Symbols, base::View(stored)) != nullptr;
}

std::string_view CodeName(std::int16_t code) noexcept {
    if (code >= kLowestKeywordToken) return "TOKEN";
    if (code >= 0) return "OPERATOR";
    switch (code) {
        case NT_PAST_EOF: return "PAST EOF";
        case NT_NO_KEYWORDS: return "NO KEYWORDS";
        case NT_NOT_A_TOKEN: return "NOT A TOKEN";
        case NT_NO_MEMORY: return "NO MEMORY";
        case NT_VARIABLE: return "VARIABLE";
        case NT_LABEL: return "LABEL";
        case NT_FUNCTION: return "FUNCTION";
        case NT_PROCEDURE: return "PROCEDURE";
        case NT_NUMBER: return "NUMBER";
        case NT_STRING: return "STRING";
        case NT_BUILTIN: return "BUILTIN";
        default: return {};
    }
}

void SetAlphaMode(state::Script& script, std::int16_t mode) noexcept {
    // Only -1 turns the mode on; 1 turns it off like any other value.
    script.state->AlphaMode = mode == -1 ? 1 : 0;
    script.versions.Changed(state::Table::kSettings);
}

}  // namespace rivevare::tokens
