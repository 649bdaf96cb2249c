// The delimiter-driven word scanner on which the tokenizer and the word
// utilities rest.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/char_set.h"
#include "state/scan_sets.h"
#include "state/script.h"

namespace rivevare::words {

// The operator characters, each a word of its own in token mode: the
// characters of the default operator string, whatever an object holds.
inline constexpr base::CharSet kOperatorCharSet = base::CharSet::Of("!\"#$%&'()*+,-/:;<=>@[]^{}");
// The letters that end a word while alpha mode is on: ASCII letters only.
inline constexpr base::CharSet kLetterSet = base::CharSet::Range('A', 'Z') | base::CharSet::Range('a', 'z');

// The sets for these delimiters and mode under the script's alpha-mode flag,
// valid until its next scan.  The sets of the script's own delimiters in
// token mode are kept until its settings change; for other delimiters the
// last sets are kept and reused while the delimiters and modes stay the same.
const state::ScanSets& ScanSetsFor(state::Script& script, std::string_view delimiters, bool token_mode) noexcept;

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
// each operator character a word; the script's alpha mode does the same for
// each letter.
std::string_view ScanWord(state::Script& script, std::int16_t& pos, std::string_view line, std::string_view delimiters,
                          bool token_mode) noexcept;

// ScanWord without the copy: the word as a view into line.  The cases of no
// word are ScanWord's, a missing result buffer included.
std::string_view FindWord(state::Script& script, std::int16_t& pos, std::string_view line,
                          std::string_view delimiters, bool token_mode) noexcept;

// FindWord with the sets that ScanSetsFor gave for its delimiters (not
// empty) and mode, for a caller that scans one line many times.
std::string_view FindWordIn(const state::ScanSets& sets, std::int16_t& pos, std::string_view line) noexcept;

}  // namespace rivevare::words
