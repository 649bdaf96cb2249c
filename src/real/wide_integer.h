// Unsigned integers wider than 64 bits for the exact conversions of Real6:
// the compiler's 128-bit integer, a fixed 256-bit one, and the powers of five
// and ten they need.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace rivevare::real {

__extension__ typedef unsigned __int128 uint128;

constexpr int BitLength(std::uint64_t value) noexcept {
    return 64 - std::countl_zero(value);
}

constexpr int BitLength(uint128 value) noexcept {
    auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 64 + BitLength(high) : BitLength(static_cast<std::uint64_t>(value));
}

// 2^n as a double, for n from -1022 to 1023.
constexpr double PowerOfTwo(int n) noexcept {
    return std::bit_cast<double>(static_cast<std::uint64_t>(1023 + n) << 52);
}

// floor(numerator * 2^shift / divisor), shift 0 to 127, for a divisor below
// 2^62, from an estimate of that quotient that is off by less than one: its
// integer part is then at most one away from the floor, and the remainder
// it leaves lies in [-divisor, 2 divisor), so the low 64 bits of that
// remainder, read as signed, are exact and settle the floor.  A double
// estimate made with a few roundings of 2^-53 each is near enough for any
// quotient below 2^50.
inline std::uint64_t SettleFloor(double estimate, std::uint64_t numerator, int shift,
                                 std::uint64_t divisor) noexcept {
    auto quotient = static_cast<std::uint64_t>(static_cast<std::int64_t>(estimate));
    std::uint64_t low_numerator = shift < 64 ? numerator << shift : 0;
    auto remainder = static_cast<std::int64_t>(low_numerator - quotient * divisor);
    if (remainder < 0) return quotient - 1;
    return remainder >= static_cast<std::int64_t>(divisor) ? quotient + 1 : quotient;
}

// base^0 to base^last.
template <unsigned kBase, int kLast>
constexpr std::array<uint128, kLast + 1> PowersOf() {
    std::array<uint128, kLast + 1> powers{};
    uint128 power = 1;
    for (uint128& entry : powers) {
        entry = power;
        power *= kBase;
    }
    return powers;
}

// 5^0 to 5^55 and 10^0 to 10^38, all below 2^128.
constexpr int kMaxPowerOfFive128 = 55;
constexpr auto kPowersOfFive = PowersOf<5, kMaxPowerOfFive128>();
constexpr int kMaxPowerOfTen128 = 38;
constexpr auto kPowersOfTen = PowersOf<10, kMaxPowerOfTen128>();

// The largest power of five below 2^64.
constexpr int kMaxPowerOfFive64 = 27;

// A 256-bit unsigned integer, least significant limb first.  The callers
// keep every value below 2^256, so no operation checks for a carry out.
struct Wide256 {
    std::uint64_t limb[4];
};

constexpr Wide256 MakeWide(uint128 value) noexcept {
    return Wide256{{static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64), 0, 0}};
}

Wide256 MultiplyBy(const Wide256& value, std::uint64_t factor) noexcept;
// 5^n, for n up to 82.
Wide256 WidePowerOfFive(int n) noexcept;
Wide256 ShiftLeft(const Wide256& value, int bits) noexcept;  // bits 0 to 255
int BitLength(const Wide256& value) noexcept;
// The low 128 bits of value / 2^bits, bits 0 to 255.
uint128 ShiftRightTo128(const Wide256& value, int bits) noexcept;
// -1, 0 or 1 as a is below, equal to or above b.
int Compare(const Wide256& a, const Wide256& b) noexcept;

}  // namespace rivevare::real
