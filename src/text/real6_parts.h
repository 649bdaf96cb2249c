// A Real6 taken apart into sign, binary exponent and the 40-bit significand
// with its leading 1, and the one rounding step that makes every Real6.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "text/real6.h"
#include "text/wide_integer.h"

namespace rivevare::text {

constexpr int kSignificandBits = 40;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << (kSignificandBits - 1);
// The value of a nonzero Real6 is significand * 2^(exponent byte - kExponentBias):
// 129 for the bias and 39 for the fraction bits below the point.
constexpr int kExponentBias = 168;
// The sign is the top bit of the last byte; a zero may carry it too.
constexpr std::uint8_t kSignBit = 0x80;

inline bool SignBitSet(Real6 value) noexcept { return (value.bytes[5] & kSignBit) != 0; }

// The six bytes as one number, byte i in bits 8i to 8i + 7, and back; on a
// little-endian machine a plain copy, which keeps the bytes out of a store
// that a wider load would have to wait for.
inline std::uint64_t LoadBits(Real6 value) noexcept {
    std::uint64_t bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&bits, value.bytes, sizeof value.bytes);
    } else {
        for (int i = 5; i >= 0; --i) bits = (bits << 8) | value.bytes[i];
    }
    return bits;
}

inline Real6 StoreBits(std::uint64_t bits) noexcept {
    Real6 value;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(value.bytes, &bits, sizeof value.bytes);
    } else {
        for (auto& byte : value.bytes) {
            byte = static_cast<std::uint8_t>(bits);
            bits >>= 8;
        }
    }
    return value;
}

// value = (-1)^negative * significand * 2^exponent, significand in [2^39, 2^40).
struct RealParts {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

// The parts of a nonzero value.
RealParts Unpack(Real6 value) noexcept;

// Sets value to (-1)^negative * magnitude * 2^exponent rounded to the nearest
// Real6, halfway cases away from zero.  The rounding looks at the bit just
// below the 40 kept ones and at nothing lower: on a magnitude the part dropped
// is at least half a unit exactly when that bit is 1.  So magnitude may be the
// exact value or the exact value truncated anywhere below that bit, i.e. any
// floor of the exact value scaled by a power of two that keeps at least 41
// bits; the result is the exactly rounded one either way.  A rounded result
// below 2^-128 is zero; one above the largest Real6 is an overflow, which
// gives false and zero.
bool RoundToReal(bool negative, uint128 magnitude, int exponent, Real6& value) noexcept;

}  // namespace rivevare::text
