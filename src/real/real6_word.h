// A Real6 held in one machine word, the form in which the arithmetic runs:
// byte i of the six in bits 8i to 8i + 7, so the exponent byte is the low
// byte, the fraction above it and the sign in bit 47.  A word passes between
// functions in a register, where a six-byte struct would go through memory
// byte by byte and the wide load that puts it together would wait.
//
// The operations here are the library's arithmetic on reals: rounded to the nearest Real6, halfway cases away
// from zero, a result below 2^-128 zero, and every zero made as a zero word.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "real/real6.h"
#include "real/wide_integer.h"

namespace rivevare::real {

struct RealWord {
    std::uint64_t bits;  // the six bytes; the bits above them are zero, but for kOverflowWord
};

constexpr int kSignificandBits = 40;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << (kSignificandBits - 1);
// The value of a nonzero Real6 is significand * 2^(exponent byte - kExponentBias):
// 129 for the bias and 39 for the fraction bits below the point.
constexpr int kExponentBias = 168;

constexpr std::uint64_t kExponentMask = 0xFF;
constexpr int kFractionShift = 8;
constexpr std::uint64_t kSignMask = std::uint64_t{1} << 47;
constexpr std::uint64_t kSixBytes = (std::uint64_t{1} << 48) - 1;

constexpr RealWord kZeroWord{0};
// What an operation gives when its result would be above the largest Real6:
// a bit beyond the six bytes, which are zero.
constexpr RealWord kOverflowWord{std::uint64_t{1} << 48};

constexpr bool IsOverflow(RealWord word) noexcept { return word.bits > kSixBytes; }

// The six bytes as a word and back; on a little-endian machine plain copies.
constexpr RealWord WordOf(Real6 value) noexcept {
    std::uint64_t bits = 0;
    if (std::endian::native == std::endian::little && !std::is_constant_evaluated()) {
        std::memcpy(&bits, value.bytes, sizeof value.bytes);
    } else {
        for (int i = 5; i >= 0; --i) bits = (bits << 8) | value.bytes[i];
    }
    return RealWord{bits};
}

inline Real6 RealOf(RealWord word) noexcept {
    Real6 value;
    std::uint64_t bits = word.bits;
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

constexpr int ExponentByte(RealWord word) noexcept { return static_cast<int>(word.bits & kExponentMask); }
// Exponent byte 0, whatever the other bytes hold.
constexpr bool IsZero(RealWord word) noexcept { return ExponentByte(word) == 0; }
constexpr bool SignBitSet(RealWord word) noexcept { return (word.bits & kSignMask) != 0; }
constexpr bool IsNegative(RealWord word) noexcept { return !IsZero(word) && SignBitSet(word); }
constexpr bool IsPositive(RealWord word) noexcept { return !IsZero(word) && !SignBitSet(word); }
// Flips the sign; a zero gives the zero word.
constexpr RealWord Negate(RealWord word) noexcept {
    return IsZero(word) ? kZeroWord : RealWord{word.bits ^ kSignMask};
}

// The significand with its leading 1, in [2^39, 2^40), of a nonzero word.
constexpr std::uint64_t Significand(RealWord word) noexcept {
    return ((word.bits >> kFractionShift) & (kLeadingBit - 1)) | kLeadingBit;
}
// The power of two of the significand's unit, of a nonzero word.
constexpr int BinaryExponent(RealWord word) noexcept { return ExponentByte(word) - kExponentBias; }

// The exponent byte above the fraction, ordered as the magnitudes of nonzero
// words are: the word without its sign, turned so that its low byte, the
// exponent, comes on top.
constexpr std::uint64_t MagnitudeKey(RealWord word) noexcept {
    return std::rotr(word.bits & ~kSignMask, kFractionShift);
}

// -1, 0 or 1 as a is below, equal to or above b; all zeros are equal.
constexpr int Compare(RealWord a, RealWord b) noexcept {
    // The exponent byte just above the fraction: a 47-bit key, signed.
    auto signed_key = [](RealWord word) {
        if (IsZero(word)) return std::int64_t{0};
        auto key = static_cast<std::int64_t>((word.bits & kExponentMask) << (kSignificandBits - 1) |
                                             ((word.bits >> kFractionShift) & (kLeadingBit - 1)));
        return SignBitSet(word) ? -key : key;
    };
    std::int64_t key_a = signed_key(a);
    std::int64_t key_b = signed_key(b);
    return key_a < key_b ? -1 : key_a > key_b ? 1 : 0;
}

constexpr RealWord Pack(bool negative, int exponent_byte, std::uint64_t significand) noexcept {
    return RealWord{static_cast<std::uint64_t>(exponent_byte) | (significand - kLeadingBit) << kFractionShift |
                    (negative ? kSignMask : 0)};
}

// (-1)^negative * magnitude * 2^exponent rounded to the nearest Real6,
// halfway cases away from zero.  The rounding looks at the bit just below
// the 40 kept ones and at nothing lower: on a magnitude the part dropped is
// at least half a unit exactly when that bit is 1.  So magnitude may be the
// exact value or any floor of it that keeps at least 41 bits; the result is
// the exactly rounded one either way.  A rounded result below 2^-128 is the
// zero word; one above the largest Real6 is kOverflowWord.
constexpr RealWord RoundWord(bool negative, std::uint64_t magnitude, int exponent) noexcept {
    if (magnitude == 0) return kZeroWord;
    int leading_zeros = std::countl_zero(magnitude);
    std::uint64_t top = magnitude << leading_zeros;
    // The 40 bits from bit 63 down, plus the round bit below them.
    constexpr int kDropped = 64 - kSignificandBits;
    std::uint64_t significand = (top >> kDropped) + ((top >> (kDropped - 1)) & 1);
    int exponent_byte = exponent - leading_zeros + kDropped + kExponentBias;
    if (significand >> kSignificandBits != 0) {
        significand >>= 1;
        ++exponent_byte;
    }
    if (exponent_byte < 1) return kZeroWord;
    if (exponent_byte > 255) return kOverflowWord;
    return Pack(negative, exponent_byte, significand);
}

// An operand this many binary places below the other changes the rounded
// sum or difference not at all: it is below a quarter unit of the larger.
constexpr int kNegligibleShift = 42;
// The larger operand's significand is placed at the top of a word, bits 62
// down to 23, which leaves room for the carry of a sum.
constexpr int kSumPlace = 23;

// The exact result rounded once.  A zero operand: a + 0 and 0 + a give a as
// it is, 0 * b and 0 / b give zero; a result that cancels to zero is zero.
// Above the largest Real6, and for a zero divisor, kOverflowWord.  In line,
// for the evaluator's operations to compute without a call.
inline RealWord Add(RealWord a, RealWord b) noexcept {
    if (IsZero(a)) return IsZero(b) ? kZeroWord : b;
    if (IsZero(b)) return a;
    if (MagnitudeKey(a) < MagnitudeKey(b)) std::swap(a, b);
    int shift = ExponentByte(a) - ExponentByte(b);
    if (shift >= kNegligibleShift) return a;
    std::uint64_t larger = Significand(a) << kSumPlace;
    std::uint64_t aligned = Significand(b) << kSumPlace;
    // The smaller operand at the larger one's places: exact up to a shift of
    // 23, a floor below that.  A sum of floors is the floor of the sum; a
    // difference takes the ceiling of what it subtracts to stay a floor.  A
    // floor keeps more than 41 bits: a shift above 23 leaves the result at
    // least 2^61.
    std::uint64_t smaller = aligned >> shift;
    std::uint64_t magnitude = 0;
    if (SignBitSet(a) == SignBitSet(b)) {
        magnitude = larger + smaller;
    } else {
        bool inexact = (aligned & ((std::uint64_t{1} << shift) - 1)) != 0;
        magnitude = larger - smaller - (inexact ? 1 : 0);
    }
    return RoundWord(SignBitSet(a), magnitude, BinaryExponent(a) - kSumPlace);
}

inline RealWord Subtract(RealWord a, RealWord b) noexcept { return Add(a, Negate(b)); }

inline RealWord Multiply(RealWord a, RealWord b) noexcept {
    if (IsZero(a) || IsZero(b)) return kZeroWord;
    // The 80-bit product is exact; its floor at 64 bits keeps at least 63.
    constexpr int kCut = 2 * kSignificandBits - 64;
    uint128 product = static_cast<uint128>(Significand(a)) * Significand(b);
    return RoundWord(SignBitSet(a) != SignBitSet(b), static_cast<std::uint64_t>(product >> kCut),
                     BinaryExponent(a) + BinaryExponent(b) + kCut);
}

// Exact.
inline RealWord WordFromInt32(std::int32_t value) noexcept {
    auto magnitude = static_cast<std::uint64_t>(value < 0 ? -static_cast<std::int64_t>(value) : value);
    return RoundWord(value < 0, magnitude, 0);
}

// Exact: every Real6 is a double.  A zero gives +0.
constexpr double ToDouble(RealWord word) noexcept {
    if (IsZero(word)) return 0.0;
    // The 39 fraction bits at the top of the double's 52, the exponent rebiased.
    constexpr int kDoubleBias = 1023;
    constexpr int kFractionPlace = 52 - (kSignificandBits - 1);
    std::uint64_t fraction = (word.bits >> kFractionShift) & (kLeadingBit - 1);
    auto exponent = static_cast<std::uint64_t>(ExponentByte(word) - 129 + kDoubleBias);
    std::uint64_t sign = SignBitSet(word) ? std::uint64_t{1} << 63 : 0;
    return std::bit_cast<double>(sign | exponent << 52 | fraction << kFractionPlace);
}

// Exact: 40 significant bits and exponents from -168 to 87 fit a long
// double.  A zero gives +0.
inline long double ToLongDouble(RealWord word) noexcept {
    if (IsZero(word)) return 0.0L;
    long double magnitude = std::ldexp(static_cast<long double>(Significand(word)), BinaryExponent(word));
    return SignBitSet(word) ? -magnitude : magnitude;
}

// The double rounded once to Real6; an infinity or a NaN gives kOverflowWord.
inline RealWord WordFromDouble(double value) noexcept {
    auto bits = std::bit_cast<std::uint64_t>(value);
    constexpr std::uint64_t kFractionBits = (std::uint64_t{1} << 52) - 1;
    int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0x7FF) return kOverflowWord;
    // Zeros and subnormals, all far below 2^-128, round to zero.
    if (biased == 0) return kZeroWord;
    return RoundWord(bits >> 63 != 0, (bits & kFractionBits) | (kFractionBits + 1), biased - 1023 - 52);
}

// The double quotient of two Real6 values is the exact quotient rounded
// once, to 53 bits; rounded again to 40 it gives the exactly rounded
// quotient unless it lies on a halfway point between two Real6 values,
// which every double below such a point rounds to the lower value and every
// one above to the upper: only there can the exact quotient be on the other
// side.  There the floor of the significands' quotient scaled by 2^42, which
// lies in (2^41, 2^43) and so keeps the round bit, decides.
inline RealWord Divide(RealWord a, RealWord b) noexcept {
    if (IsZero(b)) return kOverflowWord;
    if (IsZero(a)) return kZeroWord;
    double quotient = ToDouble(a) / ToDouble(b);
    // The 13 bits of the double below the 40 kept: a halfway point is 1 and 12 zeros.
    constexpr std::uint64_t kBelowKept = (std::uint64_t{1} << 13) - 1;
    constexpr std::uint64_t kHalfway = std::uint64_t{1} << 12;
    if ((std::bit_cast<std::uint64_t>(quotient) & kBelowKept) != kHalfway) return WordFromDouble(quotient);
    constexpr int kScale = kSignificandBits + 2;
    std::uint64_t x = Significand(a);
    std::uint64_t y = Significand(b);
    double estimate = static_cast<double>(x) / static_cast<double>(y) * PowerOfTwo(kScale);
    std::uint64_t floor = SettleFloor(estimate, x, kScale, y);
    return RoundWord(SignBitSet(a) != SignBitSet(b), floor, BinaryExponent(a) - BinaryExponent(b) - kScale);
}

}  // namespace rivevare::real
