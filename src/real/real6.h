// The 6-byte real: exponent byte (bias 129, 0 = zero), then a 39-bit fraction
// least significant byte first, the sign in the top bit of byte 5.  Its value
// is (-1)^s * (1 + f / 2^39) * 2^(e - 129).
//
// Every operation that makes a Real6 rounds to the nearest one, halfway cases
// away from zero; a result below the smallest positive value 2^-128 becomes
// zero, and zero is always made as six zero bytes.
#pragma once

#include <cstdint>

namespace rivevare::real {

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

bool IsZero(Real6 value) noexcept;      // exponent byte 0, whatever the other bytes hold
bool IsNegative(Real6 value) noexcept;  // sign bit set and not zero
Real6 Negate(Real6 value) noexcept;     // flips the sign; a zero gives six zero bytes
// -1, 0 or 1 as a is below, equal to or above b; all zeros are equal,
// whatever their sign bit or other bytes.
int Compare(Real6 a, Real6 b) noexcept;

Real6 FromInt32(std::int32_t value) noexcept;  // exact
long double ToLongDouble(Real6 value) noexcept;  // exact; a zero gives +0
// The long double rounded once to Real6; an infinity or a NaN is an overflow.
RealResult FromLongDouble(long double value) noexcept;

// The exact result rounded once.  A zero operand: a + 0 and 0 + a give a as
// it is, 0 * b and 0 / b give zero; a result that cancels to zero is zero.
RealResult Add(Real6 a, Real6 b) noexcept;
RealResult Subtract(Real6 a, Real6 b) noexcept;
RealResult Multiply(Real6 a, Real6 b) noexcept;
// A zero divisor, also for a zero dividend, gives an overflow (value zero);
// the caller tests the divisor first.
RealResult Divide(Real6 a, Real6 b) noexcept;

}  // namespace rivevare::real
