// The word utilities of the interface: taking a line apart into words in word
// mode, without the tokenizer, under the script's alpha mode.  dest is the caller's buffer, terminator
// included; nothing is ever written past its end, and an empty dest is never
// written at all.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "state/script.h"

namespace rivevare::words {

// The next word from pos into dest: its length + 1, or -(length) with nothing
// written when it does not fit; pos moves in both cases.  No word left: pos
// -1 and the result 1 with an empty text, or 0 when dest is empty.  A word of
// 32767 characters, whose length + 1 has no 16-bit value, gives 32767 when it
// fits and -32767 when not.
std::int16_t ParseString(state::Script& script, std::int16_t& pos, std::string_view line, std::string_view delimiters,
                         std::span<char> dest) noexcept;

// The characters from pos up to the first of stop_chars, into dest.
//  - stop character at k > pos: L characters, pos k, result L - 1;
//  - stop character at pos, or pos negative: empty text, result -1, pos kept;
//  - end of line: the rest, pos length + 1 (kept at 32767 when that has no
//    16-bit value), result L;
//  - pos beyond the end, empty line or stop_chars, a line of 32768
//    characters or more, or no result buffer: empty text, result 0, pos kept;
//  - the text does not fit: nothing written, pos moved, result 1 - j where j
//    counts the characters copied, the line's terminator included; where j is
//    0 the result stays -1.
// The text passes through the result buffer, so line and dest may overlap.
std::int16_t ParseUntil(std::int16_t& pos, std::string_view line, std::string_view stop_chars,
                        std::span<char> dest) noexcept;

// The number of words ScanWord in word mode finds on line packed as by
// PackSpaces, counted on the fly without a copy: the packed length decides
// the 32768-character limit.  line is the whole line.
std::int16_t CountWords(state::Script& script, std::string_view line, std::string_view delimiters) noexcept;

// Word number index (from 1) of the unpacked line into dest: its length; -1
// with an empty text when index is below 1 or above CountWords; -1 with
// nothing written when it does not fit.  A scan that runs out of words before
// index gives the empty text and 0.
std::int16_t WordAt(state::Script& script, std::int16_t index, std::string_view line, std::string_view delimiters,
                    std::span<char> dest) noexcept;

// Where word number index begins, counted from 1; -1 as for WordAt; 0 when
// the scan runs out of words before index.
std::int16_t LocateWord(state::Script& script, std::int16_t index, std::string_view line,
                        std::string_view delimiters) noexcept;

// Packs text (not NULL) in place when it holds a blank: every run of blanks and tabs
// becomes one blank, runs at the ends included.  The text never grows.
void PackSpaces(char* text) noexcept;

}  // namespace rivevare::words
