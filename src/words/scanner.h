// The delimiter-driven word scanner on which the tokenizer and the word
// utilities rest.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/ansi.h"
#include "base/char_set.h"
#include "base/limits.h"
#include "base/line_length.h"
#include "state/scan_sets.h"
#include "state/result_buffer.h"
#include "state/script.h"

namespace rivevare::words {

// The operator characters, each a word of its own in token mode: the
// characters of the default operator string, whatever an object holds.
inline constexpr base::CharSet kOperatorCharSet = base::CharSet::Of("!\"#$%&'()*+,-/:;<=>@[]^{}");
// The letters that end a word while alpha mode is on: ASCII letters only.
inline constexpr base::CharSet kLetterSet = base::CharSet::Range('A', 'Z') | base::CharSet::Range('a', 'z');

// The characters of which numbers are written: the digits 0 to 9 and the
// point.
inline bool IsNumeral(char c) noexcept { return base::IsDecimalDigit(c) || c == '.'; }

// The sets for these delimiters and mode under the script's alpha-mode flag,
// valid until its next scan.  The sets of the script's own delimiters in
// token mode are kept until its settings change; for other delimiters the
// last sets are kept and reused while the delimiters and modes stay the same.
const state::ScanSets& ScanSetsFor(state::Script& script, std::string_view delimiters, bool token_mode) noexcept;

// As much of a host's line as the scanner looks at: the whole line, or its
// first 32768 characters when it is longer, which is enough to refuse it.  A
// NULL line is the empty line.  In line: every call of a host's loop over
// its line's words measures the line.
inline std::string_view BoundedLine(const char* line) noexcept {
    if (line == nullptr) return {};
    return std::string_view(line, base::LineLength(line, base::kMaxLineLength + 1));
}

// The next word of line from pos, copied NUL-terminated into the result
// buffer; the view designates that copy and stays valid until the buffer is
// filled again.  pos moves past the word.  No word (pos negative or not
// inside the line, empty delimiters, a line of 32768 characters or more, only
// delimiters left, a character that is a delimiter and a break character at
// once, or no result buffer) gives an empty view and pos -1.  token_mode makes
// each operator character a word; the script's alpha mode does the same for
// each letter.
std::string_view ScanWord(state::Script& script, std::int16_t& pos, std::string_view line, std::string_view delimiters,
                          bool token_mode) noexcept;

namespace detail {

inline std::string_view NoWord(std::int16_t& pos) noexcept {
    pos = -1;
    return {};
}

// Kept out of line, so that the scan's common path stays small.
[[gnu::noinline]] const state::ScanSets& RebuildTokenSets(state::Script& script, std::string_view delimiters,
                                                          bool alpha_mode) noexcept;

// The scan of ScanWord with the sets of its delimiters, which copies the
// word into out as it reads it when out is not nullptr (words are short, and
// a call to copy them would cost more than the loop); the view designates
// the word where line holds it.  In line: the tokenizer's loop.
inline std::string_view ScanIn(const state::ScanSets& sets, std::int16_t& pos, std::string_view line,
                               char* out) noexcept {
    if (pos < 0 || static_cast<std::size_t>(pos) >= line.size() || line.size() > base::kMaxLineLength) {
        return NoWord(pos);
    }
    std::size_t end = line.size();
    std::size_t i = static_cast<std::size_t>(pos);
    while (i < end && sets.Is(line[i], state::ScanSets::kSkip)) ++i;
    if (i == end) return NoWord(pos);

    // A delimiter that the skip stopped at is also a break character: it
    // neither separates nor forms a word, and the scan ends there.
    std::size_t start = i;
    if (sets.Is(line[start], state::ScanSets::kDelimiter)) return NoWord(pos);
    bool lone_break = sets.Is(line[start], state::ScanSets::kBreak);
    ++i;
    if (out != nullptr) {
        *out++ = line[start];
        if (!lone_break) {
            while (i < end && !sets.Is(line[i], state::ScanSets::kStop)) *out++ = line[i++];
        }
        *out = '\0';
    } else if (!lone_break) {
        while (i < end && !sets.Is(line[i], state::ScanSets::kStop)) ++i;
    }
    pos = static_cast<std::int16_t>(i);
    return line.substr(start, i - start);
}

}  // namespace detail

// The sets of the script's own delimiters (delimiters designates them) in
// token mode: built once for each version of its settings and alpha mode.
inline const state::ScanSets& TokenSets(state::Script& script, std::string_view delimiters) noexcept {
    bool alpha_mode = script.state->AlphaMode != 0;
    const state::TokenScanSets& cached = script.derived.token_sets;
    if (cached.built_for == script.versions.Of(state::Table::kSettings) && (cached.alpha_mode != 0) == alpha_mode) {
        return cached.sets;
    }
    return detail::RebuildTokenSets(script, delimiters, alpha_mode);
}

// ScanWord in token mode with the script's own delimiters, without the
// copy: the word as a view into line.  The cases of no word are ScanWord's,
// a missing result buffer included.  In line: the tokenizer's loop.
inline std::string_view FindTokenWord(state::Script& script, std::int16_t& pos, std::string_view line,
                                      std::string_view delimiters) noexcept {
    if (state::ResultBuffer() == nullptr || delimiters.empty()) return detail::NoWord(pos);
    return detail::ScanIn(TokenSets(script, delimiters), pos, line, nullptr);
}

// FindWord with the sets that ScanSetsFor gave for its delimiters (not
// empty) and mode, for a caller that scans one line many times.
std::string_view FindWordIn(const state::ScanSets& sets, std::int16_t& pos, std::string_view line) noexcept;

}  // namespace rivevare::words
