// The 6-byte real: exponent byte (bias 129, 0 = zero), then a 39-bit fraction
// least significant byte first, the sign in the top bit of byte 5.  Its value
// is (-1)^s * (1 + f / 2^39) * 2^(e - 129).
//
// Reals are stored as Real6 and computed on as words (real/real6_word.h).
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

// Exponent byte 0, whatever the other bytes hold.
inline bool IsZero(Real6 value) noexcept { return value.bytes[0] == 0; }

}  // namespace rivevare::real
