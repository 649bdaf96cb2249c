// The library computes on reals as words (real/real6_word.h); the tests hold
// their operands and results as the six bytes of a Real6.  These put the two
// together: each runs the library's word operation on six-byte values.
#pragma once

#include <cmath>
#include <cstdint>

#include "real/real6.h"
#include "real/real6_word.h"

namespace rivevare::testing {

// A result and whether it would be above the largest Real6 (value zero then).
struct WordResult {
    real::Real6 value;
    bool overflow;
};

inline WordResult ResultOf(real::RealWord word) { return {real::RealOf(word), real::IsOverflow(word)}; }

inline WordResult Add(real::Real6 a, real::Real6 b) { return ResultOf(real::Add(real::WordOf(a), real::WordOf(b))); }
inline WordResult Subtract(real::Real6 a, real::Real6 b) {
    return ResultOf(real::Subtract(real::WordOf(a), real::WordOf(b)));
}
inline WordResult Multiply(real::Real6 a, real::Real6 b) {
    return ResultOf(real::Multiply(real::WordOf(a), real::WordOf(b)));
}
inline WordResult Divide(real::Real6 a, real::Real6 b) {
    return ResultOf(real::Divide(real::WordOf(a), real::WordOf(b)));
}
inline real::Real6 Negate(real::Real6 value) { return real::RealOf(real::Negate(real::WordOf(value))); }
inline bool IsNegative(real::Real6 value) { return real::IsNegative(real::WordOf(value)); }
inline int Compare(real::Real6 a, real::Real6 b) { return real::Compare(real::WordOf(a), real::WordOf(b)); }
inline real::Real6 FromInt32(std::int32_t value) { return real::RealOf(real::WordFromInt32(value)); }
inline long double ToLongDouble(real::Real6 value) { return real::ToLongDouble(real::WordOf(value)); }

// A long double rounded once to Real6 by the library's rounding; an infinity
// or a NaN is an overflow.
inline WordResult FromLongDouble(long double value) {
    if (!std::isfinite(value)) return ResultOf(real::kOverflowWord);
    if (value == 0.0L) return WordResult{real::kRealZero, false};
    int exponent = 0;
    long double fraction = std::frexp(std::fabs(value), &exponent);
    // fraction * 2^41 is exact, in [2^40, 2^41): the 40 bits kept and the
    // round bit; what the conversion cuts off lies below.
    auto top_bits = static_cast<std::uint64_t>(std::ldexp(fraction, real::kSignificandBits + 1));
    return ResultOf(real::RoundWord(std::signbit(value), top_bits, exponent - real::kSignificandBits - 1));
}

}  // namespace rivevare::testing
