// The tokenizer: the next token of a script line, classified by one code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/line_length.h"
#include "base/short_text.h"
#include "rivevare/rivevare.h"
#include "state/object_state.h"
#include "state/result_buffer.h"
#include "state/scan_sets.h"
#include "state/script.h"
#include "state/word_classes.h"
#include "tokens/builtins.h"
#include "tokens/keywords.h"
#include "tokens/line_word.h"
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
        if (!words::IsNumeral(c)) return false;
    }
    return true;
}

// Whether the symbol store holds the word's stored name.
bool StoreHolds(state::Script& script, std::string_view word) noexcept;

// The token and the variable class of a word's stored name: a word of one
// character stands for an operator only, a longer one for a built-in name
// or keyword; either may then be a variable.
struct WordMeaning {
    std::int16_t token;
    std::int16_t variable_code;
    bool store_variable;  // the word classes hold the name as a store variable
};

// The meaning that the operator places and the word classes give a key.
inline WordMeaning MeaningOfKey(const state::TokenSettings& settings, const state::WordClasses& classes,
                                const state::WordKey& key) noexcept {
    WordMeaning meaning{kNoToken, 0, false};
    if (key.length == 1) {
        meaning.token = settings.operator_tokens[key.head];
        if (meaning.token != kNoToken) return meaning;
    }
    const state::WordClass* entry = classes.Find(key);
    if (entry != nullptr) {
        if (key.length != 1) meaning.token = entry->token;
        meaning.variable_code = entry->variable_code;
        meaning.store_variable = entry->variable_source == state::VariableSource::kStore;
    }
    return meaning;
}

// MeaningOfKey for a word; the store is asked about a name that stands for
// no token and that the word classes leave open only when they do not hold
// the whole store.
inline WordMeaning MeaningOf(state::Script& script, const state::TokenSettings& settings,
                             std::string_view word) noexcept {
    const state::WordClasses& classes = CurrentWordClasses(script);
    WordMeaning meaning = MeaningOfKey(settings, classes, state::WordKey::OfWord(word.data(), word.size()));
    if (meaning.token == kNoToken && !meaning.store_variable && !classes.HoldsWholeStore() &&
        StoreHolds(script, word)) {
        meaning.variable_code = NT_VARIABLE;
    }
    return meaning;
}

inline bool OpensQuotedString(std::int16_t token) noexcept {
    return token == kDoubleQuoteToken || token == kApostropheToken;
}

// The code of a word that opens no quoted string.
inline std::int16_t CodeOf(WordMeaning meaning, bool is_number) noexcept {
    std::int16_t token = meaning.token;
    if (token >= kFirstBuiltinToken && token <= kLastBuiltinToken) return NT_BUILTIN;
    // A keyword file may give a keyword a negative token: the word then
    // classifies as that code.
    if (token != kNoToken) return token;
    if (meaning.variable_code != 0) return meaning.variable_code;
    return is_number ? NT_NUMBER : NT_NOT_A_TOKEN;
}

// The quoted string whose opening quote ends just before pos, up to the
// closing quote where the line holds it, as the token; pos moves past that
// quote, or becomes -1 at the end of the line.  A string left open runs to
// the end of the line.
void TakeQuotedString(std::int16_t& pos, std::string_view line, char quote, ShortText& text,
                      std::int16_t& code) noexcept;

// Every case of NextToken, with the line as words::BoundedLine gives it.
void NextTokenInGeneral(state::Script& script, std::int16_t& pos, std::string_view line, ShortText& text,
                        std::int16_t& code) noexcept;

// Brings what the common path reads up to date, its break tokens made
// anew, and stamps it; false when the common path cannot serve (empty
// delimiters, a store larger than the word classes).
bool RenewTokenPath(state::Script& script) noexcept;

// Whether the common path serves, with what it reads current: as the stamp
// found while no table and not the alpha mode changed since, else renewed.
inline bool TokenPathServes(state::Script& script) noexcept {
    const state::TokenPath& path = script.derived.token_path;
    if (path.built_at == script.versions.Count() && path.alpha_mode == script.state->AlphaMode) {
        return path.serves != 0;
    }
    return RenewTokenPath(script);
}

// No word from pos: pos is left when it lies beyond the line, else -1.
inline void NoWord(std::int16_t& pos, std::size_t line_length, ShortText& text, std::int16_t& code) noexcept {
    if (pos <= 0 || static_cast<std::size_t>(pos) <= line_length) pos = -1;
    base::Assign(text, {});
    code = NT_PAST_EOF;
}

}  // namespace detail

// The next token of line from pos, its code, and pos moved past it.  In
// line: a host's loop calls it for every token, and the call would cost a
// good part of the work.  The common path takes the line's classes from pos
// once: an operator character by its place, a word of up to 16 ASCII
// characters by its bytes loaded in two words, upper-cased there and looked
// up in one probe.  The terminator ends the scan.  Anything else goes the
// general way.  The line is read up to its terminator only, and text is
// written only once everything is read, so a line that overlaps it is read
// as it was.
[[gnu::always_inline]] inline void NextToken(state::Script& script, std::int16_t& pos, const char* line,
                                             ShortText& text, std::int16_t& code) noexcept {
    const state::ScrObjectState& state = *script.state;
    if (line == nullptr || state.LastKeywordIndex < 0 || state::ResultBuffer() == nullptr ||
        !detail::TokenPathServes(script)) {
        return detail::NextTokenInGeneral(script, pos, words::BoundedLine(line), text, code);
    }
    std::size_t length = base::LineLength(line, base::kMaxLineLength + 1);
    if (pos < 0 || static_cast<std::size_t>(pos) >= length || length > base::kMaxLineLength) {
        return detail::NoWord(pos, length, text, code);
    }
    const std::uint8_t* classes = script.derived.token_sets.sets.classes;
    const auto* bytes = reinterpret_cast<const unsigned char*>(line);
    std::size_t start = static_cast<std::size_t>(pos);
    while ((classes[bytes[start]] & state::ScanSets::kSkip) != 0) ++start;
    std::uint8_t first = classes[bytes[start]];
    // A delimiter that the skip stopped at is also a break character.
    if (start == length || (first & state::ScanSets::kDelimiter) != 0) return detail::NoWord(pos, length, text, code);

    // The word from start to end: its code, text and the position after it.
    auto take = [&](detail::WordMeaning meaning, bool is_number, std::size_t end) {
        pos = static_cast<std::int16_t>(end);
        if (detail::OpensQuotedString(meaning.token)) {
            return detail::TakeQuotedString(pos, std::string_view(line, length),
                                            state.Operators.chars[meaning.token - 1], text, code);
        }
        code = detail::CodeOf(meaning, is_number);
        base::Assign(text, std::string_view(line + start, end - start));
    };
    std::int16_t operator_token = script.derived.token_path.break_tokens[bytes[start]];
    if (operator_token != kNoToken) return take(detail::WordMeaning{operator_token, 0, false}, false, start + 1);

    std::size_t end = start + 1;
    std::uint8_t all = first;
    if ((first & state::ScanSets::kBreak) == 0) {
        for (std::uint8_t next; ((next = classes[bytes[end]]) & state::ScanSets::kStop) == 0; ++end) all &= next;
    }
    std::size_t word_length = end - start;
    if (word_length > base::kMaxNameLength) {
        return detail::NextTokenInGeneral(script, pos, std::string_view(line, length), text, code);
    }
    LineWord word = LoadLineWord(line, length, start, word_length);
    if (!state::WordKey::IsAscii(word.head, word.tail)) {
        return detail::NextTokenInGeneral(script, pos, std::string_view(line, length), text, code);
    }
    state::WordKey key = state::WordKey::OfAscii(word.head, word.tail, static_cast<std::uint32_t>(word_length));
    take(detail::MeaningOfKey(script.derived.token_settings, script.derived.word_classes, key),
         (all & state::ScanSets::kNumeral) != 0, end);
}

// The name of a code; empty for codes that have none.
std::string_view CodeName(std::int16_t code) noexcept;

void SetAlphaMode(state::Script& script, std::int16_t mode) noexcept;

}  // namespace rivevare::tokens
