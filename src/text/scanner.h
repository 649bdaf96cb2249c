// The delimiter-driven word scanner on which the tokenizer and the word
// utilities rest.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/char_set.h"

namespace rivevare::text {

// The operator characters, each a word of its own in token mode: the
// characters of the default operator string, whatever an object holds.
inline constexpr CharSet kOperatorCharSet = CharSet::Of("!\"#$%&'()*+,-/:;<=>@[]^{}");
// The letters that end a word while alpha mode is on: ASCII letters only.
inline constexpr CharSet kLetterSet = CharSet::Range('A', 'Z') | CharSet::Range('a', 'z');

// The classes of one scan.  Break characters end a word in progress and, at
// the start of a word, are a word of one character.
struct ScanSets {
    CharSet delimiters;  // never holds NUL
    CharSet breaks;      // operators in token mode, letters in alpha mode
    CharSet skip;        // delimiters that are not break characters
    CharSet stop;        // delimiters and break characters

    // The same classes as one byte per character, for the scan's loops: a
    // load and a test per character instead of a word load and a shift.
    static constexpr std::uint8_t kSkip = 1;
    static constexpr std::uint8_t kStop = 2;
    static constexpr std::uint8_t kDelimiter = 4;
    static constexpr std::uint8_t kBreak = 8;
    std::uint8_t classes[256];

    bool Is(char c, std::uint8_t klass) const noexcept {
        return (classes[static_cast<unsigned char>(c)] & klass) != 0;
    }
};

// The sets for these delimiters and mode under the working state's alpha-mode
// flag, valid until the next call.  The last sets are kept, process-wide and
// under the library lock like every call, and reused while the delimiters and
// the modes stay the same.
const ScanSets& CurrentScanSets(std::string_view delimiters, bool token_mode) noexcept;

// As much of a host's line as the scanner looks at: the whole line, or its
// first 32768 characters when it is longer, which is enough to refuse it.  A
// NULL line is the empty line.
std::string_view BoundedLine(const char* line) noexcept;

// The next word of line from pos, copied NUL-terminated into the result
// buffer; the view designates that copy and stays valid until the buffer is
// filled again.  pos moves past the word.  No word (pos negative or not
// inside the line, empty delimiters, a line of 32768 characters or more, only
// delimiters left, a character that is a delimiter and a break character at
// once, or no result buffer) gives an empty view and pos -1.  token_mode makes
// each operator character a word; alpha mode (read from the working state)
// does the same for each letter.
std::string_view ScanWord(std::int16_t& pos, std::string_view line, std::string_view delimiters,
                          bool token_mode) noexcept;

}  // namespace rivevare::text
