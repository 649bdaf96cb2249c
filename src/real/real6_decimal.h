// Short decimal texts, as scripts mostly write numbers: up to 18 digits with
// at most one point among them and no exponent.  Such a text is never out of
// the range, and its value is read in line with one multiplication and one
// exact correction.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "real/real6_value.h"
#include "real/real6_word.h"
#include "real/wide_integer.h"

namespace rivevare::real {

constexpr int kShortDigits = 18;

// 1 / 5^k as the nearest double, for k up to kShortDigits.
constexpr auto kInversePowersOfFive = [] {
    std::array<double, kShortDigits + 1> inverses{};
    for (std::size_t k = 0; k < inverses.size(); ++k) inverses[k] = 1.0 / static_cast<double>(kPowersOfFive[k]);
    return inverses;
}();

// The integers below 256, the ones texts hold most, as words made once.
constexpr int kSmallIntegers = 256;
constexpr auto kSmallIntegerWords = [] {
    std::array<RealWord, kSmallIntegers> words{};
    for (int i = 0; i < kSmallIntegers; ++i) words[i] = RoundWord(false, static_cast<std::uint64_t>(i), 0);
    return words;
}();

// The digits from begin on, with at most one point among them: where they
// end, at the first character that is neither a digit nor the first point,
// the whole number they make and how many follow the point; end is nullptr
// when there are no digits or more than 18.  The value is made apart, for
// a caller to see first what follows the digits.  Both in line, also on the
// evaluator's recursion path, where their locals must stay in registers.
struct ShortDecimal {
    const char* end;
    std::uint64_t significand;
    int places;
};

[[gnu::always_inline]] inline ShortDecimal ScanShortDecimal(const char* begin, const char* end) noexcept {
    std::uint64_t significand = 0;
    const char* point = nullptr;
    const char* next = begin;
    for (; next != end; ++next) {
        auto digit = static_cast<unsigned>(*next - '0');
        if (digit <= 9) {
            significand = significand * 10 + digit;  // wraps only beyond kShortDigits
        } else if (*next == '.' && point == nullptr) {
            point = next;
        } else {
            break;
        }
    }
    auto digits = static_cast<int>(next - begin) - (point != nullptr ? 1 : 0);
    if (digits == 0 || digits > kShortDigits) return ShortDecimal{nullptr, 0, 0};
    return ShortDecimal{next, significand, point != nullptr ? static_cast<int>(next - point) - 1 : 0};
}

// The value of a short decimal's digits S (below 10^18) with k of them after
// the point: S / 10^k = S / 5^k * 2^-k.  With 5^k below 2^42 the floor of
// S * 2^j / 5^k, for j that puts the quotient in (2^41, 2^43), is exact
// (SettleFloor, from an estimate rounded three times) and keeps the round
// bit, so rounding it is exact too.  A negative value is rounded as its
// magnitude, which rounding to nearest allows.
[[gnu::always_inline]] inline RealWord ShortDecimalValue(std::uint64_t significand, int places) noexcept {
    if (places == 0 || significand == 0) {
        if (significand < kSmallIntegers) return kSmallIntegerWords[significand];
        return RoundWord(false, significand, 0);
    }
    auto power = static_cast<std::uint64_t>(kPowersOfFive[places]);
    int shift = 2 + kSignificandBits + BitLength(power) - BitLength(significand);
    double estimate = static_cast<double>(significand) * kInversePowersOfFive[places] * PowerOfTwo(shift);
    // A shift to the right is a floor first: the floor of a floor is the floor.
    std::uint64_t quotient = shift >= 0 ? SettleFloor(estimate, significand, shift, power)
                                        : SettleFloor(estimate, significand >> -shift, 0, power);
    return RoundWord(false, quotient, -shift - places);
}

// The value of a short decimal that is not a whole number below 2^40, as a
// double (real/real6_value.h).  Digits below 2^53 with places are S and 10^k
// as doubles, both exact: their quotient is rounded once by the processor
// and once more to the nearest Real6, on a halfway point the remainder
// telling the side, as for any quotient of two values.  Any other number is
// made as its word.  Out of line, to keep the frames it is read in small.
[[gnu::noinline]] inline double ShortDecimalQuotient(std::uint64_t significand, int places) noexcept {
    constexpr std::uint64_t kExactDigits = std::uint64_t{1} << 53;
    if (places != 0 && significand != 0 && significand < kExactDigits) {
        auto digits = static_cast<double>(significand);
        auto power = static_cast<double>(static_cast<std::uint64_t>(kPowersOfTen[places]));
        return RoundedQuotient(digits, power, digits / power);
    }
    return ToDouble(ShortDecimalValue(significand, places));
}

// The same value as a double: a whole number below 2^40 is its own value,
// exactly.
[[gnu::always_inline]] inline double ShortDecimalDouble(std::uint64_t significand, int places) noexcept {
    if (places == 0 && significand < 2 * kLeadingBit) return static_cast<double>(significand);
    return ShortDecimalQuotient(significand, places);
}

}  // namespace rivevare::real
