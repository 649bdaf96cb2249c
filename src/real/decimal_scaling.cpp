// Every step here is integer arithmetic that is exact, or a floor that keeps
// the bit RoundToReal decides on; nothing passes through a binary floating
// type, so no result can be rounded twice.
#include "real/decimal_scaling.h"

#include "real/real6_parts.h"

namespace rivevare::real {
namespace {

// Bits of a quotient that RoundToReal needs: the 40 kept and the round bit.
constexpr int kQuotientBits = kSignificandBits + 1;

std::uint64_t PowerOfFive64(int n) noexcept { return static_cast<std::uint64_t>(kPowersOfFive[n]); }

// Places up to which 5^places (below 2^87) and a numerator of 41 bits more
// fit 128 bits.
constexpr int kMaxNarrowPlaces = 37;

// floor(numerator / divisor) for a divisor of more than 64 bits and a
// numerator of at most 42 bits more.
std::uint64_t DivideShort(const Wide256& numerator, const Wide256& divisor) noexcept {
    // Dividing the top bits by a rounded-up top of the divisor gives a quotient
    // at most one below the true one; the multiples of the divisor settle it.
    int shift = BitLength(divisor) - 64;
    uint128 top_divisor = ShiftRightTo128(divisor, shift) + 1;
    auto quotient = static_cast<std::uint64_t>(ShiftRightTo128(numerator, shift) / top_divisor);
    while (Compare(MultiplyBy(divisor, quotient + 1), numerator) <= 0) ++quotient;
    return quotient;
}

// significand * 5^scale * 2^scale: the exact product, cut to its top 128 bits.
bool ScaleUp(bool negative, uint128 significand, int scale, Real6& value) noexcept {
    uint128 power = kPowersOfFive[scale];
    if (BitLength(significand) + BitLength(power) <= 128) {
        return RoundToReal(negative, significand * power, scale, value);
    }
    int first = scale < kMaxPowerOfFive64 ? scale : kMaxPowerOfFive64;
    Wide256 product = MultiplyBy(MultiplyBy(MakeWide(significand), PowerOfFive64(first)),
                                 PowerOfFive64(scale - first));
    int cut = BitLength(product) - 128;
    return RoundToReal(negative, ShiftRightTo128(product, cut), scale + cut, value);
}

// significand / 5^places * 2^-places: the numerator is the significand moved
// to 41 bits more than 5^places, so the floor of the quotient has 41 or 42.
bool ScaleDown(bool negative, uint128 significand, int places, Real6& value) noexcept {
    int shift = 0;
    std::uint64_t quotient = 0;
    if (places <= kMaxNarrowPlaces) {
        uint128 divisor = kPowersOfFive[places];
        shift = BitLength(divisor) + kQuotientBits - BitLength(significand);
        uint128 numerator = shift >= 0 ? significand << shift : significand >> -shift;
        // Up to 5^9 the division fits the machine's own 64-bit one.
        quotient = numerator >> 64 == 0
                       ? static_cast<std::uint64_t>(numerator) / static_cast<std::uint64_t>(divisor)
                       : static_cast<std::uint64_t>(numerator / divisor);
    } else {
        Wide256 divisor = WidePowerOfFive(places);
        shift = BitLength(divisor) + kQuotientBits - BitLength(significand);
        Wide256 numerator = shift >= 0 ? ShiftLeft(MakeWide(significand), shift) : MakeWide(significand >> -shift);
        quotient = DivideShort(numerator, divisor);
    }
    return RoundToReal(negative, quotient, -shift - places, value);
}

// A lower bound of floor(log10(2^power)) for |power| below 1000, at most
// two below it.
int Log10Pow2Below(int power) noexcept { return ((power * 1233) >> 12) - 1; }

// magnitude at least 2^39, so of 12 digits or more.
LeadingDigits DigitsOfInteger(uint128 magnitude) noexcept {
    int exponent = Log10Pow2Below(BitLength(magnitude) - 1);
    while (exponent < kMaxPowerOfTen128 && magnitude >= kPowersOfTen[exponent + 1]) ++exponent;
    int cut = exponent - (kLeadingDigitCount - 1);
    // floor(m / 10^cut) = floor(floor(m / 2^cut) / 5^cut).
    return LeadingDigits{static_cast<std::uint64_t>((magnitude >> cut) / PowerOfFive64(cut)), exponent};
}

// floor(significand * power / 2^shift) for a product below 2^192 and a
// result below 2^64.
std::uint64_t MultiplyShiftRight(std::uint64_t significand, uint128 power, int shift) noexcept {
    uint128 low = static_cast<uint128>(significand) * static_cast<std::uint64_t>(power);
    uint128 high = static_cast<uint128>(significand) * static_cast<std::uint64_t>(power >> 64) + (low >> 64);
    if (shift >= 64) return static_cast<std::uint64_t>(high >> (shift - 64));
    return static_cast<std::uint64_t>((high << (64 - shift)) | (static_cast<std::uint64_t>(low) >> shift));
}

// significand / 2^places with places > 0.
LeadingDigits DigitsOfFraction(std::uint64_t significand, int places) noexcept {
    // A lower bound of the decimal exponent makes at most three digits too many.
    int exponent = Log10Pow2Below(kSignificandBits - 1 - places);
    int power = kLeadingDigitCount - 1 - exponent;
    // floor(significand * 10^power / 2^places) = floor(significand * 5^power / 2^(places - power)),
    // with places >= power for every Real6.
    std::uint64_t digits = MultiplyShiftRight(significand, kPowersOfFive[power], places - power);
    const auto kDigitsEnd = static_cast<std::uint64_t>(kPowersOfTen[kLeadingDigitCount]);
    for (; digits >= kDigitsEnd; ++exponent) digits /= 10;
    return LeadingDigits{digits, exponent};
}

}  // namespace

bool ScaleDecimal(bool negative, uint128 significand, int scale, Real6& value) noexcept {
    if (significand == 0) {
        value = kRealZero;
        return true;
    }
    return scale >= 0 ? ScaleUp(negative, significand, scale, value) : ScaleDown(negative, significand, -scale, value);
}

LeadingDigits LeadingDecimalDigits(Real6 value) noexcept {
    RealParts parts = Unpack(value);
    if (parts.exponent >= 0) return DigitsOfInteger(static_cast<uint128>(parts.significand) << parts.exponent);
    return DigitsOfFraction(parts.significand, -parts.exponent);
}

}  // namespace rivevare::real
