// The character classes of one scan of the word scanner.
#pragma once

#include <cstdint>

#include "base/char_set.h"

namespace rivevare::state {

// The classes of one scan.  Break characters end a word in progress and, at
// the start of a word, are a word of one character.
struct ScanSets {
    base::CharSet delimiters;  // never holds NUL
    base::CharSet breaks;      // operators in token mode, letters in alpha mode
    base::CharSet skip;        // delimiters that are not break characters
    base::CharSet stop;        // delimiters and break characters

    // The same classes as one byte per character, for the scan's loops: a
    // load and a test per character instead of a word load and a shift.
    // There the terminator is a stop character too, which no scan bounded by
    // the line's length meets, so that a scan may run to it unbounded.
    static constexpr std::uint8_t kSkip = 1;
    static constexpr std::uint8_t kStop = 2;
    static constexpr std::uint8_t kDelimiter = 4;
    static constexpr std::uint8_t kBreak = 8;
    // The digits 0 to 9 and the point, of which numbers are written
    // (words::IsNumeral).
    static constexpr std::uint8_t kNumeral = 16;
    std::uint8_t classes[256];

    bool Is(char c, std::uint8_t klass) const noexcept {
        return (classes[static_cast<unsigned char>(c)] & klass) != 0;
    }
};

}  // namespace rivevare::state
