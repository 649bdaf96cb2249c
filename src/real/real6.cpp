/*
 * Puts arithmetic, comparison and conversion on the stored six-byte form. Operands are turned into
 * words, the word routine of the same purpose does the work, and the result is packed back into
 * bytes. Operations that can leave the range return an overflow flag beside the value.
 */
#include "real/real6.h"

#include <cmath>

#include "real/real6_parts.h"
#include "real/real6_word.h"

namespace rivevare::real {

using real::RealOf;
using real::RealWord;
using real::WordOf;

namespace {

// The flag is read from the word itself, so callers need not infer overflow from the bytes.
RealResult ResultOf(RealWord word) noexcept { return RealResult{RealOf(word), real::IsOverflow(word)}; }

}  // namespace

bool IsZero(Real6 value) noexcept { return value.bytes[0] == 0; }

bool IsNegative(Real6 value) noexcept { return real::IsNegative(WordOf(value)); }

Real6 Negate(Real6 value) noexcept { return RealOf(real::Negate(WordOf(value))); }

int Compare(Real6 a, Real6 b) noexcept { return real::Compare(WordOf(a), WordOf(b)); }

Real6 FromInt32(std::int32_t value) noexcept { return RealOf(real::WordFromInt32(value)); }

long double ToLongDouble(Real6 value) noexcept {
    // Exponent byte 0 means zero even when other bytes are set, so those bits must not reach
    // Unpack.
    if (IsZero(value)) return 0.0L;
    real::RealParts parts = real::Unpack(value);
    // 40 significant bits and exponents from -168 to 87 fit a long double.
    long double magnitude = std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
    return parts.negative ? -magnitude : magnitude;
}

RealResult FromLongDouble(long double value) noexcept {
    // NaN and both infinities end here as overflow; frexp would leave their exponent unspecified.
    if (!std::isfinite(value)) return ResultOf(real::kOverflowWord);
    // Also catches -0.0, whose sign is dropped.
    if (value == 0.0L) return RealResult{kRealZero, false};
    int exponent = 0;
    long double fraction = std::frexp(std::fabs(value), &exponent);
    // fraction * 2^41 is exact, in [2^40, 2^41); its integer part holds the 40
    // bits kept and the round bit, and what the conversion cuts off lies below.
    auto top_bits = static_cast<std::uint64_t>(std::ldexp(fraction, real::kSignificandBits + 1));
    // For 1.0, frexp gives 0.5 and exponent 1, so top_bits is 2^40 and the scale 1 - 41 = -40.
    return ResultOf(real::RoundWord(std::signbit(value), top_bits, exponent - real::kSignificandBits - 1));
}

RealResult Add(Real6 a, Real6 b) noexcept { return ResultOf(real::Add(WordOf(a), WordOf(b))); }

RealResult Subtract(Real6 a, Real6 b) noexcept { return ResultOf(real::Subtract(WordOf(a), WordOf(b))); }

RealResult Multiply(Real6 a, Real6 b) noexcept { return ResultOf(real::Multiply(WordOf(a), WordOf(b))); }

RealResult Divide(Real6 a, Real6 b) noexcept { return ResultOf(real::Divide(WordOf(a), WordOf(b))); }

}  // namespace rivevare::real
