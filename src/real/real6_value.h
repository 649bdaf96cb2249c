// A Real6 held as the double of its value, the form in which a compiled
// expression runs: every Real6 is a double, so a run keeps its values in
// floating-point registers and computes with the processor's operations,
// rounding each result to the nearest Real6 as a double again.  Zero is +0.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "real/real6_word.h"

namespace rivevare::real {

// Each operation must round once, to double: a wider evaluation (the x87)
// would round twice and miss the nearest Real6.
static_assert(FLT_EVAL_METHOD == 0, "doubles must be evaluated as doubles (on 32-bit x86: -msse2 -mfpmath=sse)");

namespace value_bits {
constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
constexpr int kFractionBits = 52;
constexpr int kDoubleBias = 1023;
// The 13 bits of a double below the 40 a Real6 keeps; the round bit on top.
constexpr std::uint64_t kBelowKept = (std::uint64_t{1} << 13) - 1;
constexpr std::uint64_t kRoundBit = std::uint64_t{1} << 12;
// The magnitude of the smallest positive Real6, 2^-128, as double bits, and
// the halfway point below it, under which exactly the values that round to
// zero lie.
constexpr double kFlushedBelow = 0x1p-128 - 0x1p-169;
constexpr std::uint64_t kSmallest = static_cast<std::uint64_t>(kDoubleBias - 128) << kFractionBits;
}  // namespace value_bits

// The word of a double that is a Real6's value (a zero of either sign gives
// the zero word).
inline RealWord WordOfValue(double value) noexcept {
    using namespace value_bits;
    auto bits = std::bit_cast<std::uint64_t>(value);
    auto biased = static_cast<int>((bits >> kFractionBits) & 0x7FF);
    if (biased == 0) return kZeroWord;
    std::uint64_t fraction = (bits >> (kFractionBits - (kSignificandBits - 1))) & (kLeadingBit - 1);
    auto exponent_byte = static_cast<std::uint64_t>(biased - kDoubleBias + 129);
    return RealWord{exponent_byte | fraction << kFractionShift | (bits & kSign ? kSignMask : 0)};
}

// The Real6 nearest to a finite double below 2^127 in magnitude, halfway
// cases away from zero, as RoundWord rounds: half a unit of the 40th bit is
// added to the magnitude and the bits below it cut, a carry moving into the
// exponent (and never on into the sign); a result below 2^-128 is zero,
// which the value itself tells, apart from the rounding.
// Where the processor has them, the integer steps are taken in the
// floating-point register, which spares the value two moves on the way.
inline double RoundedValue(double value) noexcept {
    using namespace value_bits;
#if defined(__SSE2__)
    __m128i bits = _mm_castpd_si128(_mm_set_sd(value));
    bits = _mm_and_si128(_mm_add_epi64(bits, _mm_set1_epi64x(kRoundBit)), _mm_set1_epi64x(~kBelowKept));
    double rounded = _mm_cvtsd_f64(_mm_castsi128_pd(bits));
#else
    double rounded = std::bit_cast<double>((std::bit_cast<std::uint64_t>(value) + kRoundBit) & ~kBelowKept);
#endif
    return std::fabs(value) < kFlushedBelow ? 0.0 : rounded;
}

// True when a double that rounds an exact result to 53 bits lies on a
// halfway point between two Real6 values, the one place where rounding it
// again to 40 bits may differ from rounding the exact result once: rounding
// to 53 bits keeps a result on its side of every such point, which a double
// can hold.
inline bool OnHalfway(double rounded_once) noexcept {
    using namespace value_bits;
    return (std::bit_cast<std::uint64_t>(rounded_once) & kBelowKept) == kRoundBit;
}

// The exact result rounded once, from the halfway point its double is on
// and the sign of what the exact result exceeds it by: away from zero when
// that is zero (the point itself) or of the point's sign, else towards zero.
inline double RoundedFromHalfway(double halfway, double excess) noexcept {
    using namespace value_bits;
    if (excess == 0 || std::signbit(excess) == std::signbit(halfway)) return RoundedValue(halfway);
    auto bits = std::bit_cast<std::uint64_t>(halfway);
    std::uint64_t magnitude = bits & ~kSign & ~kBelowKept;
    if (magnitude < kSmallest) return 0.0;
    return std::bit_cast<double>(magnitude | (bits & kSign));
}

// What a * b exceeds its double product by, exactly (Dekker's product, each
// operand split into halves whose products a double holds).  Neither the
// operands nor the product are near the ends of the double's range.
inline double ProductError(double a, double b, double product) noexcept {
    constexpr double kSplitter = 0x1p27 + 1;
    auto high = [](double x) {
        double scaled = kSplitter * x;
        return scaled - (scaled - x);
    };
    double a_high = high(a);
    double b_high = high(b);
    double a_low = a - a_high;
    double b_low = b - b_high;
    return ((a_high * b_high - product) + a_high * b_low + a_low * b_high) + a_low * b_low;
}

// The Real6 nearest to the sum of two Real6 values below 2^121 in
// magnitude, as Add gives it: on a halfway point the double sum's error
// (Knuth's two-sum, exact) tells the side.
inline double SumOfValues(double a, double b) noexcept {
    double sum = a + b;
    if (!OnHalfway(sum)) return RoundedValue(sum);
    double b_part = sum - a;
    double a_part = sum - b_part;
    return RoundedFromHalfway(sum, (a - a_part) + (b - b_part));
}

// The Real6 nearest to a * b, as Multiply gives it, from their double
// product, which lies in [2^-121, 2^121) in magnitude.
inline double RoundedProduct(double a, double b, double product) noexcept {
    if (!OnHalfway(product)) return RoundedValue(product);
    return RoundedFromHalfway(product, ProductError(a, b, product));
}

// The Real6 nearest to a / b, as Divide gives it, from their double
// quotient, which lies in [2^-121, 2^121) in magnitude.  On a halfway point
// the remainder a - quotient * b, which a double holds exactly, tells the
// side: the exact quotient exceeds the double by remainder / b.
inline double RoundedQuotient(double a, double b, double quotient) noexcept {
    if (!OnHalfway(quotient)) return RoundedValue(quotient);
    double product = quotient * b;
    double remainder = (a - product) - ProductError(quotient, b, product);
    return RoundedFromHalfway(quotient, std::signbit(b) ? -remainder : remainder);
}

}  // namespace rivevare::real
