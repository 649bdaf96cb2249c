// Numbers and their text form: reading integer and real texts, and writing
// reals in fixed notation and integers in decimal.  No locale is consulted.
#pragma once

#include <cstdint>
#include <string_view>

#include "rivevare/rivevare.h"
#include "text/real6.h"
#include "text/real6_word.h"

namespace rivevare {

// Positions count characters from 1 in the text passed in, leading blanks
// included; its length + 1 is one past the end.  A failure beyond position
// 32767 is given as 32767.

// Reads a signed 32-bit integer: leading blanks, a sign, decimal digits or
// "$" and the hexadecimal digits of a two's-complement pattern.  Gives 0 on
// success, otherwise the position of the failure, with value 0.
std::int16_t TextToInteger(std::string_view text, std::int32_t& value) noexcept;

// Reads a real: leading blanks, a sign, digits with an optional point, an
// optional exponent (-63 to 63, written as for TextToInteger).  The digits
// form one significand that must round to no more than the largest Real6 as
// it is read, and the decimal scale must lie in [-74, 38].  Gives 0 on
// success, otherwise the position of the first failure in reading order,
// with value zero.  A value below the smallest Real6 reads as zero, and every
// zero is six zero bytes ("-0" included).
std::int16_t TextToReal(std::string_view text, Real6& value) noexcept;

// TextToReal as a success flag; value is zero on failure.
bool ParseReal(std::string_view text, Real6& value) noexcept;
// The same giving the value as a word, the form the evaluator computes in.
// It goes to the general reader at once: the evaluator reads the short
// decimals itself (text/real6_decimal.h) and hands on only the other texts.
bool ParseReal(std::string_view text, text::RealWord& word) noexcept;

// Fixed notation with decimals digits after the point (0 to 11; others are
// taken as the nearer end): at most 11 significant digits, taken from the
// value's first 12 significant decimal digits, truncated, and rounded half
// up.  A "-" comes whenever the sign bit is set, also on a value that prints
// as zero or on a zero.  At most 52 characters, followed by a NUL.
void RealToText(Real6 value, int decimals, ShortText& text) noexcept;

// Removes trailing zeros and then a trailing point from a text with a point;
// a text without one is left as it is.
void TrimRealText(ShortText& text) noexcept;

// RealToText with 8 decimals, then TrimRealText.
void RealToDisplayText(Real6 value, ShortText& text) noexcept;
void RealToDisplayText(text::RealWord value, ShortText& text) noexcept;

// The shortest text that TextToReal reads back as exactly value: the fewest
// significant digits, in fixed notation while the decimal exponent is -6 to
// 20 (0.1, 1099511627776), else with an exponent (1E-7, 1.5E21).  A zero is
// "0", or "-0" with the sign bit.  At most 25 characters.
void RealToShortestText(text::RealWord value, ShortText& text) noexcept;

// "-" for a negative value, then the decimal digits; no leading blanks or zeros.
void IntegerToText(std::int32_t value, ShortText& text) noexcept;

}  // namespace rivevare
