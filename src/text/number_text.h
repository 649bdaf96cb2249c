// Numbers and their text form: reading integer and real texts, and writing
// reals in fixed notation and integers in decimal.  No locale is consulted.
#pragma once

#include <cstdint>
#include <string_view>

#include "rivevare/rivevare.h"
#include "text/real6.h"

namespace rivevare {

// Reads a signed 32-bit integer: leading blanks, a sign, decimal digits or
// "$" and hexadecimal digits.  Gives 0 on success, otherwise the position
// (from 1) of the failure, with value 0.
std::int16_t TextToInteger(std::string_view text, std::int32_t& value) noexcept;

// Reads a real: leading blanks, a sign, digits with an optional point, an
// optional exponent.  Gives 0 on success, otherwise the position (from 1) of
// the failure, with value zero.
std::int16_t TextToReal(std::string_view text, Real6& value) noexcept;

// TextToReal as a success flag; value is zero on failure.
bool ParseReal(std::string_view text, Real6& value) noexcept;

// Fixed notation with decimals (0 to 11) digits after the point: at most 11
// significant digits, taken from the value's first 12 significant digits,
// truncated, and rounded half up.  At most 51 characters.
void RealToText(Real6 value, int decimals, ShortText& text) noexcept;

// Removes trailing zeros and then a trailing point from a text with a point.
void TrimRealText(ShortText& text) noexcept;

// RealToText with 8 decimals, then TrimRealText.
void RealToDisplayText(Real6 value, ShortText& text) noexcept;

void IntegerToText(std::int32_t value, ShortText& text) noexcept;

}  // namespace rivevare
