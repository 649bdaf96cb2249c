// The 6-byte real: exponent byte (bias 129, 0 = zero), then a 39-bit fraction
// least significant byte first, the sign in the top bit of byte 5.  Its value
// is (-1)^s * (1 + f / 2^39) * 2^(e - 129).
//
// Every operation that makes a Real6 rounds to the nearest one, halfway cases
// away from zero; a result below the smallest positive value 2^-128 becomes
// zero, and zero is always made as six zero bytes.
#pragma once

#include <cstdint>

namespace rivevare {

struct Real6 {
    std::uint8_t bytes[6];
};
static_assert(sizeof(Real6) == 6);

constexpr Real6 kRealZero{};

// A result with the flag that it would be above the largest Real6,
// (2 - 2^-39) * 2^126; value is then zero.
struct RealResult {
    Real6 value;
    bool overflow;
};

bool IsZero(Real6 value) noexcept;      // exponent byte 0
bool IsNegative(Real6 value) noexcept;  // sign bit set and not zero
Real6 Negate(Real6 value) noexcept;     // zero stays six zero bytes
// -1, 0 or 1 as a is below, equal to or above b; all zeros are equal.
int Compare(Real6 a, Real6 b) noexcept;

Real6 FromInt32(std::int32_t value) noexcept;  // exact
long double ToLongDouble(Real6 value) noexcept;  // exact
RealResult FromLongDouble(long double value) noexcept;

RealResult Add(Real6 a, Real6 b) noexcept;
RealResult Subtract(Real6 a, Real6 b) noexcept;
RealResult Multiply(Real6 a, Real6 b) noexcept;
// b must not be zero; a zero divisor gives an overflow.
RealResult Divide(Real6 a, Real6 b) noexcept;

}  // namespace rivevare
