#include "tokens/tokenizer.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "base/ansi.h"
#include "base/limits.h"
#include "base/names.h"
#include "base/short_text.h"
#include "state/object_state.h"
#include "state/result_buffer.h"
#include "state/script.h"
#include "tokens/keywords.h"
#include "tokens/word_classes.h"
#include "vars/symbol_store.h"
#include "words/scanner.h"

namespace rivevare::tokens {
namespace {

bool IsNumberWord(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word) {
        if (!base::IsDecimalDigit(c) && c != '.') return false;
    }
    return true;
}

// The content of a quoted string whose opening quote ends just before pos,
// up to the closing quote, where the line holds it; pos moves past that
// quote, or becomes -1 at the end of the line.  A string left open runs to
// the end of the line.
std::string_view QuotedContent(std::int16_t& pos, std::string_view line, char quote) {
    std::size_t start = static_cast<std::size_t>(pos);
    std::size_t end = line.find(quote, start);
    bool closed = end != std::string_view::npos;
    if (!closed) end = line.size();
    std::size_t after = closed ? end + 1 : end;
    pos = after >= line.size() ? std::int16_t{-1} : static_cast<std::int16_t>(after);
    return line.substr(start, end - start);
}

// The token and the variable class of a word's stored name: a word of one
// character stands for an operator only, a longer one for a built-in name
// or keyword; either may then be a variable.  The store is asked about a
// name the word classes leave open only when they do not hold the whole
// store.
struct WordMeaning {
    std::int16_t token;
    std::int16_t variable_code;
};

WordMeaning MeaningOf(state::Script& script, const state::TokenSettings& settings, std::string_view word) {
    state::WordKey key = state::WordKey::OfWord(word.data(), word.size());
    WordMeaning meaning{kNoToken, 0};
    if (key.length == 1) {
        meaning.token = settings.operator_tokens[key.head];
        if (meaning.token != kNoToken) return meaning;
    }
    const state::WordClasses& classes = CurrentWordClasses(script);
    const state::WordClass* entry = classes.Find(key);
    if (entry != nullptr) {
        if (key.length != 1) meaning.token = entry->token;
        meaning.variable_code = entry->variable_code;
    }
    if (!classes.HoldsWholeStore() && (entry == nullptr || entry->variable_source != state::VariableSource::kStore)) {
        base::Name16 stored = base::StoredName(word);
        if (vars::FindStored(script.state->Symbols, base::View(stored)) != nullptr) meaning.variable_code = NT_VARIABLE;
    }
    return meaning;
}

}  // namespace

void NextToken(state::Script& script, std::int16_t& pos, std::string_view line, ShortText& text,
               std::int16_t& code) noexcept {
    // The word is read where the line holds it; text is written only once
    // everything is read, so a line that overlaps it is read as it was.
    auto no_token = [&text, &code](std::int16_t why) {
        base::Assign(text, {});
        code = why;
    };
    const state::ScrObjectState& state = *script.state;
    if (KeywordCount(state) == 0) return no_token(NT_NO_KEYWORDS);
    if (pos > 0 && static_cast<std::size_t>(pos) > line.size()) return no_token(NT_PAST_EOF);
    const state::TokenSettings& settings = CurrentTokenSettings(script);
    std::string_view delimiters(state.Delimiters, settings.delimiter_length);
    std::string_view word = words::FindTokenWord(script, pos, line, delimiters);
    if (pos == -1) return no_token(NT_PAST_EOF);
    WordMeaning meaning = MeaningOf(script, settings, word);
    std::int16_t token = meaning.token;
    if (token == kDoubleQuoteToken || token == kApostropheToken) {
        code = NT_STRING;
        word = QuotedContent(pos, line, state.Operators.chars[token - 1]);
    } else if (token >= kFirstBuiltinToken && token <= kLastBuiltinToken) {
        code = NT_BUILTIN;
    } else if (token != kNoToken) {
        // A keyword file may give a keyword a negative token: the word then
        // classifies as that code.
        code = token;
    } else if (meaning.variable_code != 0) {
        code = meaning.variable_code;
    } else if (IsNumberWord(word)) {
        code = NT_NUMBER;
    } else {
        code = NT_NOT_A_TOKEN;
    }
    base::Assign(text, word);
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
    script.state->AlphaMode = mode == -1 ? 1 : 0;
    script.versions.Changed(state::Table::kSettings);
}

}  // namespace rivevare::tokens
