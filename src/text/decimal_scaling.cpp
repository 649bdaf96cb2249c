// Every step here is integer arithmetic that is exact, or a floor that keeps
// the bit RoundToReal decides on; nothing passes through a binary floating
// type, so no result can be rounded twice.
#include "text/decimal_scaling.h"

#include "text/real6_parts.h"

namespace rivevare::text {
namespace {

// Bits of a quotient that RoundToReal needs: the 40 kept and the round bit.
constexpr int kQuotientBits = kSignificandBits + 1;

std::uint64_t PowerOfFive64(int n) noexcept { return static_cast<std::uint64_t>(kPowersOfFive[n]); }

// floor(numerator / divisor) for a quotient below 2^64, with bit lengths such
// that the numerator has at most 42 bits more than the divisor.
std::uint64_t DivideShort(const Wide256& numerator, const Wide256& divisor) noexcept {
    int divisor_length = BitLength(divisor);
    if (divisor_length <= 64) return static_cast<std::uint64_t>(ShiftRightTo128(numerator, 0) / divisor.limb[0]);
    // Dividing the top bits by a rounded-up top of the divisor gives a quotient
    // at most one below the true one; the multiples of the divisor settle it.
    int shift = divisor_length - 64;
    uint128 top_divisor = ShiftRightTo128(divisor, shift) + 1;
    auto quotient = static_cast<std::uint64_t>(ShiftRightTo128(numerator, shift) / top_divisor);
    while (Compare(MultiplyBy(divisor, quotient + 1), numerator) <= 0) ++quotient;
    return quotient;
}

// significand * 5^scale * 2^scale: the exact product, cut to its top 128 bits.
RealResult ScaleUp(bool negative, uint128 significand, int scale) noexcept {
    if (significand >> 64 == 0 && scale <= kMaxPowerOfFive64) {
        uint128 product = significand * PowerOfFive64(scale);
        return RoundToReal(negative, product, scale);
    }
    int first = scale < kMaxPowerOfFive64 ? scale : kMaxPowerOfFive64;
    Wide256 product = MultiplyBy(MultiplyBy(MakeWide(significand), PowerOfFive64(first)),
                                 PowerOfFive64(scale - first));
    int cut = BitLength(product) > 128 ? BitLength(product) - 128 : 0;
    return RoundToReal(negative, ShiftRightTo128(product, cut), scale + cut);
}

// significand / 5^places * 2^-places: the numerator is the significand moved
// to 41 bits more than 5^places, so the floor of the quotient has 41 or 42.
RealResult ScaleDown(bool negative, uint128 significand, int places) noexcept {
    int shift = 0;
    std::uint64_t quotient = 0;
    if (significand >> 64 == 0 && places <= kMaxPowerOfFive64) {
        std::uint64_t divisor = PowerOfFive64(places);
        shift = BitLength(divisor) + kQuotientBits - BitLength(significand);
        uint128 numerator = shift >= 0 ? significand << shift : significand >> -shift;
        quotient = static_cast<std::uint64_t>(numerator / divisor);
    } else {
        Wide256 divisor = WidePowerOfFive(places);
        shift = BitLength(divisor) + kQuotientBits - BitLength(significand);
        Wide256 numerator = shift >= 0 ? ShiftLeft(MakeWide(significand), shift) : MakeWide(significand >> -shift);
        quotient = DivideShort(numerator, divisor);
    }
    return RoundToReal(negative, quotient, -shift - places);
}

// A lower bound of floor(log10(2^power)) for |power| below 1000, at most
// two below it.
int Log10Pow2Below(int power) noexcept { return ((power * 1233) >> 12) - 1; }

// magnitude at least 2^39.
LeadingDigits DigitsOfInteger(uint128 magnitude) noexcept {
    int exponent = Log10Pow2Below(BitLength(magnitude) - 1);
    while (exponent < kMaxPowerOfTen128 && magnitude >= kPowersOfTen[exponent + 1]) ++exponent;
    int cut = exponent - (kLeadingDigitCount - 1);
    if (cut <= 0) return LeadingDigits{static_cast<std::uint64_t>(magnitude * kPowersOfTen[-cut]), exponent};
    // floor(m / 10^cut) = floor(floor(m / 2^cut) / 5^cut).
    return LeadingDigits{static_cast<std::uint64_t>((magnitude >> cut) / PowerOfFive64(cut)), exponent};
}

// significand / 2^places with places > 0.
LeadingDigits DigitsOfFraction(std::uint64_t significand, int places) noexcept {
    // A lower bound of the decimal exponent makes at most three digits too many.
    int exponent = Log10Pow2Below(kSignificandBits - 1 - places);
    int power = kLeadingDigitCount - 1 - exponent;
    // floor(significand * 10^power / 2^places) = floor(significand * 5^power / 2^(places - power)),
    // with places > power for every Real6.
    Wide256 product = MultiplyBy(MakeWide(kPowersOfFive[power]), significand);
    auto digits = static_cast<std::uint64_t>(ShiftRightTo128(product, places - power));
    const auto kDigitsEnd = static_cast<std::uint64_t>(kPowersOfTen[kLeadingDigitCount]);
    for (; digits >= kDigitsEnd; ++exponent) digits /= 10;
    return LeadingDigits{digits, exponent};
}

}  // namespace

RealResult ScaleDecimal(bool negative, uint128 significand, int scale) noexcept {
    if (significand == 0) return RealResult{kRealZero, false};
    return scale >= 0 ? ScaleUp(negative, significand, scale) : ScaleDown(negative, significand, -scale);
}

LeadingDigits LeadingDecimalDigits(Real6 value) noexcept {
    RealParts parts = Unpack(value);
    if (parts.exponent >= 0) return DigitsOfInteger(static_cast<uint128>(parts.significand) << parts.exponent);
    return DigitsOfFraction(parts.significand, -parts.exponent);
}

}  // namespace rivevare::text
