// Exact moves between a decimal scale and Real6: a decimal significand times
// a power of ten rounded to Real6, and the leading decimal digits of a Real6.
#pragma once

#include <cstdint>

#include "real/real6.h"
#include "real/wide_integer.h"

namespace rivevare::real {

// The significands and scales that real texts can hold.
constexpr int kMinDecimalScale = -74;
constexpr int kMaxDecimalScale = 38;
// The largest significand that rounds to no more than the largest Real6:
// 2^127 - 2^86 lies halfway above it and rounds up, out of the range.
constexpr uint128 kMaxDecimalSignificand = (uint128{1} << 127) - (uint128{1} << 86) - 1;

// Sets value to (-1)^negative * significand * 10^scale rounded to Real6, for
// a significand up to kMaxDecimalSignificand and a scale in
// [kMinDecimalScale, kMaxDecimalScale]; false and zero when it is above the
// largest Real6.
bool ScaleDecimal(bool negative, uint128 significand, int scale, Real6& value) noexcept;

// The first 12 significant decimal digits of a nonzero magnitude, truncated,
// as one number in [10^11, 10^12), and the decimal exponent of the first:
// the magnitude is digits * 10^(exponent - 11) plus less than one unit of the
// last digit.
struct LeadingDigits {
    std::uint64_t digits;
    int exponent;
};
constexpr int kLeadingDigitCount = 12;

LeadingDigits LeadingDecimalDigits(Real6 value) noexcept;

}  // namespace rivevare::real
