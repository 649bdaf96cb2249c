// The tokenizer: the next token of a script line, classified by one code.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/ansi.h"
#include "base/short_text.h"
#include "rivevare/rivevare.h"
#include "state/object_state.h"
#include "state/script.h"
#include "state/word_classes.h"
#include "tokens/builtins.h"
#include "tokens/keywords.h"
#include "tokens/word_classes.h"
#include "words/scanner.h"

namespace rivevare::tokens {

// Tokens of the operator string that open a quoted string.
constexpr std::int16_t kDoubleQuoteToken = 5;
constexpr std::int16_t kApostropheToken = 6;

namespace detail {

inline bool IsNumberWord(std::string_view word) noexcept {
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
std::string_view QuotedContent(std::int16_t& pos, std::string_view line, char quote) noexcept;

// Whether the symbol store holds the word's stored name.
bool StoreHolds(state::Script& script, std::string_view word) noexcept;

// The token and the variable class of a word's stored name: a word of one
// character stands for an operator only, a longer one for a built-in name
// or keyword; either may then be a variable.  The store is asked about a
// name the word classes leave open only when they do not hold the whole
// store.
struct WordMeaning {
    std::int16_t token;
    std::int16_t variable_code;
};

inline WordMeaning MeaningOf(state::Script& script, const state::TokenSettings& settings,
                             std::string_view word) noexcept {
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
    if (!classes.HoldsWholeStore() && (entry == nullptr || entry->variable_source != state::VariableSource::kStore) &&
        StoreHolds(script, word)) {
        meaning.variable_code = NT_VARIABLE;
    }
    return meaning;
}

}  // namespace detail

// The next token of line from pos, its code, and pos moved past it.  In
// line: a host's loop calls it for every token, and the call would cost a
// good part of the work.
[[gnu::always_inline]] inline void NextToken(state::Script& script, std::int16_t& pos, std::string_view line,
                                             ShortText& text, std::int16_t& code) noexcept {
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
    detail::WordMeaning meaning = detail::MeaningOf(script, settings, word);
    std::int16_t token = meaning.token;
    if (token == kDoubleQuoteToken || token == kApostropheToken) {
        code = NT_STRING;
        word = detail::QuotedContent(pos, line, state.Operators.chars[token - 1]);
    } else if (token >= kFirstBuiltinToken && token <= kLastBuiltinToken) {
        code = NT_BUILTIN;
    } else if (token != kNoToken) {
        // A keyword file may give a keyword a negative token: the word then
        // classifies as that code.
        code = token;
    } else if (meaning.variable_code != 0) {
        code = meaning.variable_code;
    } else if (detail::IsNumberWord(word)) {
        code = NT_NUMBER;
    } else {
        code = NT_NOT_A_TOKEN;
    }
    base::Assign(text, word);
}

// The name of a code; empty for codes that have none.
std::string_view CodeName(std::int16_t code) noexcept;

void SetAlphaMode(state::Script& script, std::int16_t mode) noexcept;

}  // namespace rivevare::tokens
