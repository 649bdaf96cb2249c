// The integer reader that integer texts and the exponents of real texts
// share, and the 16-bit form of the positions the readers give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace rivevare::real {

// Reads the integer that fills text from index start to its end: an optional
// sign, then decimal digits, or "$" and the hexadecimal digits of a 32-bit
// two's-complement pattern.  Gives 0, or the position of the failure counted
// from 1 in the whole text (its length + 1 for one past the end); value is
// written only on success.
std::size_t ReadIntegerBody(std::string_view text, std::size_t start, std::int32_t& value) noexcept;

// A failure position as the 16-bit result; a text too long for it fails at
// the last position it can name, never at 0.
inline std::int16_t PositionResult(std::size_t position) noexcept {
    constexpr std::size_t kLast = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(position < kLast ? position : kLast);
}

}  // namespace rivevare::real
