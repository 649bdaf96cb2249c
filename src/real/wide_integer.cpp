/*
 * Exact arithmetic on four 64-bit limbs, used to build powers of five, shift them and compare
 * them. Multiplication carries upward from the low limb, while comparison and bit length scan down
 * from the top limb.
 */
#include "real/wide_integer.h"

namespace rivevare::real {

Wide256 MultiplyBy(const Wide256& value, std::uint64_t factor) noexcept {
    Wide256 product{};
    uint128 carry = 0;
    for (int i = 0; i < 4; ++i) {
        // The sum cannot overflow: (2^64-1)^2 plus a carry below 2^64 stays under 2^128.
        carry += static_cast<uint128>(value.limb[i]) * factor;
        product.limb[i] = static_cast<std::uint64_t>(carry);
        carry >>= 64;
    }
    return product;
}

Wide256 WidePowerOfFive(int n) noexcept {
    if (n <= kMaxPowerOfFive128) return MakeWide(kPowersOfFive[n]);
    // For n = 60 this is 5^55 * 5^5; up to n = 82 the factor is at most 5^27, which fits 64 bits.
    return MultiplyBy(MakeWide(kPowersOfFive[kMaxPowerOfFive128]),
                      static_cast<std::uint64_t>(kPowersOfFive[n - kMaxPowerOfFive128]));
}

Wide256 ShiftLeft(const Wide256& value, int bits) noexcept {
    Wide256 shifted{};
    int limbs = bits / 64;
    int rest = bits % 64;
    for (int i = 3; i >= limbs; --i) {
        std::uint64_t part = value.limb[i - limbs] << rest;
        // A zero rest must skip this, since shifting a limb by 64 is undefined.
        if (rest != 0 && i - limbs > 0) part |= value.limb[i - limbs - 1] >> (64 - rest);
        shifted.limb[i] = part;
    }
    return shifted;
}

int BitLength(const Wide256& value) noexcept {
    for (int i = 3; i >= 0; --i) {
        if (value.limb[i] != 0) return 64 * i + BitLength(value.limb[i]);
    }
    return 0;
}

uint128 ShiftRightTo128(const Wide256& value, int bits) noexcept {
    int limbs = bits / 64;
    int rest = bits % 64;
    auto limb_at = [&](int i) -> uint128 { return i < 4 ? value.limb[i] : 0; };
    // Three limbs cover the 128 bits wanted and the bits shifted in from above.
    uint128 low = limb_at(limbs) | (limb_at(limbs + 1) << 64);
    uint128 top = limb_at(limbs + 2);
    // With bits = 70, limbs 1 and 2 move down by 6 and limb 3 supplies the top 6 bits.
    return rest == 0 ? low : (low >> rest) | (top << (128 - rest));
}

int Compare(const Wide256& a, const Wide256& b) noexcept {
    for (int i = 3; i >= 0; --i) {
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace rivevare::real
