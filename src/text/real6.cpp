#include "text/real6.h"

#include <cmath>
#include <utility>

#include "text/real6_parts.h"
#include "text/real6_word.h"

namespace rivevare {
namespace text {
namespace {

// An operand this many binary places below the other changes the rounded
// sum or difference not at all: it is below a quarter unit of the larger.
constexpr int kNegligibleShift = 42;
// The larger operand's significand is placed at the top of a word, bits 62
// down to 23, which leaves room for the carry of a sum.
constexpr int kSumPlace = 23;

}  // namespace

RealWord Add(RealWord a, RealWord b) noexcept {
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

RealWord Subtract(RealWord a, RealWord b) noexcept { return Add(a, Negate(b)); }

RealWord Multiply(RealWord a, RealWord b) noexcept {
    if (IsZero(a) || IsZero(b)) return kZeroWord;
    // The 80-bit product is exact; its floor at 64 bits keeps at least 63.
    constexpr int kCut = 2 * kSignificandBits - 64;
    uint128 product = static_cast<uint128>(Significand(a)) * Significand(b);
    return RoundWord(SignBitSet(a) != SignBitSet(b), static_cast<std::uint64_t>(product >> kCut),
                     BinaryExponent(a) + BinaryExponent(b) + kCut);
}

RealWord Divide(RealWord a, RealWord b) noexcept {
    if (IsZero(b)) return kOverflowWord;
    if (IsZero(a)) return kZeroWord;
    // The quotient of the significands scaled by 2^42 lies in (2^41, 2^43):
    // its floor keeps the round bit, so rounding it is exact.  The double
    // quotient of the exact significands is rounded once.
    constexpr int kScale = kSignificandBits + 2;
    std::uint64_t x = Significand(a);
    std::uint64_t y = Significand(b);
    double estimate = static_cast<double>(x) / static_cast<double>(y) * PowerOfTwo(kScale);
    std::uint64_t quotient = SettleFloor(estimate, x, kScale, y);
    return RoundWord(SignBitSet(a) != SignBitSet(b), quotient, BinaryExponent(a) - BinaryExponent(b) - kScale);
}

RealWord WordFromInt32(std::int32_t value) noexcept {
    auto magnitude = static_cast<std::uint64_t>(value < 0 ? -static_cast<std::int64_t>(value) : value);
    return RoundWord(value < 0, magnitude, 0);
}

}  // namespace text

using text::RealOf;
using text::RealWord;
using text::WordOf;

namespace {

RealResult ResultOf(RealWord word) noexcept { return RealResult{RealOf(word), text::IsOverflow(word)}; }

}  // namespace

bool IsZero(Real6 value) noexcept { return value.bytes[0] == 0; }

bool IsNegative(Real6 value) noexcept { return text::IsNegative(WordOf(value)); }

Real6 Negate(Real6 value) noexcept { return RealOf(text::Negate(WordOf(value))); }

int Compare(Real6 a, Real6 b) noexcept { return text::Compare(WordOf(a), WordOf(b)); }

Real6 FromInt32(std::int32_t value) noexcept { return RealOf(text::WordFromInt32(value)); }

long double ToLongDouble(Real6 value) noexcept {
    if (IsZero(value)) return 0.0L;
    text::RealParts parts = text::Unpack(value);
    // 40 significant bits and exponents from -168 to 87 fit a long double.
    long double magnitude = std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
    return parts.negative ? -magnitude : magnitude;
}

RealResult FromLongDouble(long double value) noexcept {
    if (!std::isfinite(value)) return ResultOf(text::kOverflowWord);
    if (value == 0.0L) return RealResult{kRealZero, false};
    int exponent = 0;
    long double fraction = std::frexp(std::fabs(value), &exponent);
    // fraction * 2^41 is exact, in [2^40, 2^41); its integer part holds the 40
    // bits kept and the round bit, and what the conversion cuts off lies below.
    auto top_bits = static_cast<std::uint64_t>(std::ldexp(fraction, text::kSignificandBits + 1));
    return ResultOf(text::RoundWord(std::signbit(value), top_bits, exponent - text::kSignificandBits - 1));
}

RealResult Add(Real6 a, Real6 b) noexcept { return ResultOf(text::Add(WordOf(a), WordOf(b))); }

RealResult Subtract(Real6 a, Real6 b) noexcept { return ResultOf(text::Subtract(WordOf(a), WordOf(b))); }

RealResult Multiply(Real6 a, Real6 b) noexcept { return ResultOf(text::Multiply(WordOf(a), WordOf(b))); }

RealResult Divide(Real6 a, Real6 b) noexcept { return ResultOf(text::Divide(WordOf(a), WordOf(b))); }

}  // namespace rivevare
