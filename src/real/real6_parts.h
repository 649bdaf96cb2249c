// A Real6 taken apart into sign, binary exponent and the 40-bit significand
// with its leading 1, and the rounding of a 128-bit magnitude.
#pragma once

#include <cstdint>

#include "real/real6.h"
#include "real/real6_word.h"
#include "real/wide_integer.h"

namespace rivevare::real {

// The sign is the top bit of the last byte; a zero may carry it too.
constexpr std::uint8_t kSignBit = 0x80;

inline bool SignBitSet(Real6 value) noexcept { return (value.bytes[5] & kSignBit) != 0; }

// value = (-1)^negative * significand * 2^exponent, significand in [2^39, 2^40).
struct RealParts {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

// The parts of a nonzero value.
inline RealParts Unpack(Real6 value) noexcept {
    RealWord word = WordOf(value);
    return RealParts{SignBitSet(word), BinaryExponent(word), Significand(word)};
}

// RoundWord for a magnitude of up to 128 bits, which may be a floor as
// RoundWord allows; sets value and gives false with zero on an overflow.
inline bool RoundToReal(bool negative, uint128 magnitude, int exponent, Real6& value) noexcept {
    // A floor at 64 bits keeps far more than the 41 that rounding looks at.
    int cut = BitLength(magnitude) > 64 ? BitLength(magnitude) - 64 : 0;
    RealWord word = RoundWord(negative, static_cast<std::uint64_t>(magnitude >> cut), exponent + cut);
    value = RealOf(word);  // the six bytes of kOverflowWord are zero
    return !IsOverflow(word);
}

}  // namespace rivevare::real
