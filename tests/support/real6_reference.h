// Exact reference values for the number tests, computed apart from the
// library: an unsigned integer of up to 768 bits in 32-bit limbs, the
// textbook rounding of a fraction to the 6-byte real, and helpers to build
// and show 6-byte reals.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "real/real6.h"

namespace rivevare::testing {

// Works out reference reals in exact integer arithmetic, so that only one step rounds. A
// BigInteger keeps its limbs lowest first; size_ leaves out leading zeros, and limbs above it stay
// zero, which comparison, addition and right shift rely on. ReferenceRound scales a fraction until
// its quotient has 40 bits, rounds it and has PackReal build the bytes; PartsOf goes back from
// bytes to sign, exponent and significand. Operands must leave a spare limb, since sums and shifts
// work one limb beyond their result's usual size.
class BigInteger {
public:
    BigInteger(std::uint64_t value = 0) {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = 2;
        Trim();
    }

    static BigInteger Power(std::uint32_t base, int exponent) {
        BigInteger result(1);
        for (int i = 0; i < exponent; ++i) result.MultiplySmall(base);
        return result;
    }

    bool IsZero() const { return size_ == 0; }

    // Limbs below the top count 32 bits each: 2^39 has two limbs with 128 on top, so 32 + 8 = 40.
    // Zero gives 0.
    int BitLength() const {
        if (size_ == 0) return 0;
        std::uint32_t top = limbs_[size_ - 1];
        int bits = 0;
        while (top != 0) {
            ++bits;
            top >>= 1;
        }
        return 32 * (size_ - 1) + bits;
    }

    std::uint64_t Low64() const {
        return limbs_[0] | (static_cast<std::uint64_t>(limbs_[1]) << 32);
    }

    void MultiplySmall(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            // Limb times factor plus carry fits in 64 bits; a carry left after the loop becomes a
            // new top limb.
            carry += static_cast<std::uint64_t>(limbs_[i]) * factor;
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
        Trim();
    }

    // Divides in place and gives the remainder.
    std::uint32_t DivideSmall(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            // Goes from the top limb down. The remainder stays below the divisor, so each partial
            // quotient fits in 32 bits. The divisor must not be zero.
            std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) {
        BigInteger product;
        product.size_ = a.size_ + b.size_;
        for (int i = 0; i < a.size_; ++i) {
            std::uint64_t carry = 0;
            for (int j = 0; j < b.size_; ++j) {
                // Cannot overflow: (2^32 - 1)^2 plus twice 2^32 - 1 is exactly 2^64 - 1.
                carry += static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j] + product.limbs_[i + j];
                product.limbs_[i + j] = static_cast<std::uint32_t>(carry);
                carry >>= 32;
            }
            // No earlier row has reached this limb, so assigning loses nothing.
            product.limbs_[i + b.size_] = static_cast<std::uint32_t>(carry);
        }
        product.Trim();
        return product;
    }

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) {
        BigInteger sum;
        std::uint64_t carry = 0;
        sum.size_ = std::max(a.size_, b.size_) + 1;
        for (int i = 0; i < sum.size_; ++i) {
            carry += static_cast<std::uint64_t>(a.limbs_[i]) + b.limbs_[i];
            sum.limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        sum.Trim();
        return sum;
    }

    // a - b for a >= b.
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) {
        BigInteger difference;
        std::int64_t borrow = 0;
        difference.size_ = a.size_;
        for (int i = 0; i < a.size_; ++i) {
            // A negative difference borrows 2^32 from the next limb. For 2^32 - 1 the low limb is
            // 0 - 1, which becomes 2^32 - 1, and the high limb 1 - 0 - 1 = 0 is trimmed.
            std::int64_t current = static_cast<std::int64_t>(a.limbs_[i]) - b.limbs_[i] - borrow;
            borrow = current < 0 ? 1 : 0;
            difference.limbs_[i] = static_cast<std::uint32_t>(current + (borrow << 32));
        }
        difference.Trim();
        return difference;
    }

    friend BigInteger operator<<(const BigInteger& a, int bits) {
        BigInteger shifted;
        if (a.size_ == 0) return shifted;
        int limbs = bits / 32;
        int rest = bits % 32;
        shifted.size_ = a.size_ + limbs + 1;
        for (int i = 0; i < a.size_; ++i) {
            // Widening keeps the bits pushed out for the next limb, and gives zero there when rest
            // is 0. A shift by 40 moves one limb and 8 bits.
            std::uint64_t part = static_cast<std::uint64_t>(a.limbs_[i]) << rest;
            shifted.limbs_[i + limbs] |= static_cast<std::uint32_t>(part);
            shifted.limbs_[i + limbs + 1] |= static_cast<std::uint32_t>(part >> 32);
        }
        shifted.Trim();
        return shifted;
    }

    friend BigInteger operator>>(const BigInteger& a, int bits) {
        BigInteger shifted;
        int limbs = bits / 32;
        int rest = bits % 32;
        if (limbs >= a.size_) return shifted;
        shifted.size_ = a.size_ - limbs;
        for (int i = 0; i < shifted.size_; ++i) {
            // For the top limb the upper half is the zero limb above size_. Bits shifted out are
            // dropped, so the result rounds down.
            std::uint64_t pair = a.limbs_[i + limbs] | (static_cast<std::uint64_t>(a.limbs_[i + limbs + 1]) << 32);
            shifted.limbs_[i] = static_cast<std::uint32_t>(pair >> rest);
        }
        shifted.Trim();
        return shifted;
    }

    friend int Compare(const BigInteger& a, const BigInteger& b) {
        // More limbs means a larger value only because Trim leaves no leading zeros.
        if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }
    friend bool operator<(const BigInteger& a, const BigInteger& b) { return Compare(a, b) < 0; }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }

    // Schoolbook binary long division.
    friend void DivideWithRemainder(const BigInteger& numerator, const BigInteger& denominator,
                                    BigInteger& quotient, BigInteger& remainder) {
        // The outputs are written before the inputs are last read, so they must be separate
        // objects. The denominator must not be zero.
        quotient = BigInteger();
        remainder = numerator;
        // For 13 / 3 the shift starts at 4 - 2 = 2: 12 fits, leaving 1 and quotient 4; 6 and 3 do
        // not fit. A shorter numerator skips the loop and is itself the remainder.
        for (int shift = numerator.BitLength() - denominator.BitLength(); shift >= 0; --shift) {
            BigInteger part = denominator << shift;
            if (!(remainder < part)) {
                remainder = remainder - part;
                quotient = quotient + (BigInteger(1) << shift);
            }
        }
    }

    std::string ToDecimal() const {
        if (size_ == 0) return "0";
        std::string digits;
        BigInteger rest = *this;
        while (!rest.IsZero()) {
            // Each group gives nine digits, lowest first, padded with zeros; the padding of the
            // top group is stripped before the digits are reversed.
            std::uint32_t group = rest.DivideSmall(1000000000);
            for (int i = 0; i < 9; ++i) {
                digits.push_back(static_cast<char>('0' + group % 10));
                group /= 10;
            }
        }
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        return std::string(digits.rbegin(), digits.rend());
    }

private:
    void Trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }

    // One limb more than any value needs, so that sums and shifts can spill.
    std::array<std::uint32_t, 25> limbs_{};
    int size_ = 0;
};

// The range of a normalized significand: kLow to kHigh - 1.
constexpr std::uint64_t kLow = std::uint64_t{1} << 39;
constexpr std::uint64_t kHigh = std::uint64_t{1} << 40;

// Packs a normalized significand and an exponent byte.
inline real::Real6 PackReal(bool negative, int exponent_byte, std::uint64_t significand) {
    real::Real6 value{};
    // Drops the leading one that every normalized significand has, which frees the top bit of the
    // last byte for the sign. 1.0 is exponent byte 129 with kLow: 81 00 00 00 00 00; -1.0 ends in
    // 80.
    std::uint64_t fraction = significand - kLow;
    value.bytes[0] = static_cast<std::uint8_t>(exponent_byte);
    for (int i = 0; i < 5; ++i) value.bytes[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    if (negative) value.bytes[5] |= 0x80;
    return value;
}

// (2^40 - 1) * 2^87, just under 2^127.
inline const real::Real6 kLargest = PackReal(false, 255, kHigh - 1);
// 2^39 * 2^-167 = 2^-128.
inline const real::Real6 kSmallest = PackReal(false, 1, kLow);

inline std::string Hex(real::Real6 value) {
    char text[32];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X %02X %02X", value.bytes[0], value.bytes[1],
                  value.bytes[2], value.bytes[3], value.bytes[4], value.bytes[5]);
    return text;
}

inline bool SameBytes(real::Real6 a, real::Real6 b) { return std::memcmp(a.bytes, b.bytes, 6) == 0; }

// The parts of a nonzero Real6: value = significand * 2^exponent.
struct ReferenceParts {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

inline ReferenceParts PartsOf(real::Real6 value) {
    std::uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | value.bytes[i];
    fraction &= kLow - 1;
    // Masking removed the sign bit, and kLow puts the leading one back. For 1.0 the exponent is
    // 129 - 168 = -39, and 2^39 * 2^-39 = 1.
    return ReferenceParts{(value.bytes[5] & 0x80) != 0, value.bytes[0] - 168, fraction | kLow};
}

struct ReferenceResult {
    real::Real6 value;
    bool overflow;
};

// (-1)^negative * numerator / denominator * 2^exponent, rounded the textbook
// way: the 40-bit quotient, then one up when the remainder is at least half
// the divisor; a result below 2^-128 is zero.
inline ReferenceResult ReferenceRound(bool negative, const BigInteger& numerator, const BigInteger& denominator,
                                      int exponent) {
    if (numerator.IsZero()) return ReferenceResult{real::Real6{}, false};
    const BigInteger low = kLow;
    const BigInteger high = kHigh;
    // numerator / denominator lies in [2^(d - 1), 2^(d + 1)) for d the difference
    // of their bit lengths, so the scale below or the next one gives 40 bits.
    int scale = 39 - (numerator.BitLength() - denominator.BitLength());
    BigInteger quotient;
    BigInteger remainder;
    BigInteger divisor;
    // For 1/3 the first scale is 40, but 2^40 / 3 is below 2^39, so scale 41 is taken.
    for (;; ++scale) {
        // A negative scale enlarges the denominator instead of shifting the numerator right, which
        // would lose bits.
        BigInteger dividend = scale >= 0 ? numerator << scale : numerator;
        divisor = scale >= 0 ? denominator : denominator << -scale;
        // This shortcut gives the same quotient and remainder as the long division.
        if (divisor == BigInteger(1) << (divisor.BitLength() - 1)) {
            // A power of two: the quotient is the top bits.
            quotient = dividend >> (divisor.BitLength() - 1);
            remainder = dividend - (quotient << (divisor.BitLength() - 1));
        } else {
            DivideWithRemainder(dividend, divisor, quotient, remainder);
        }
        if (!(quotient < low)) break;
    }
    // Doubling the remainder compares it with half the divisor exactly; a tie goes up in
    // magnitude. For 1/3 the remainder is 2, and 4 >= 3 rounds up.
    if (!(remainder + remainder < divisor)) quotient = quotient + BigInteger(1);
    // Rounding up 2^40 - 1 gives 41 bits; halving it to 2^39 and lowering scale keeps the value.
    if (quotient == high) {
        quotient = low;
        --scale;
    }
    // The value is quotient * 2^(exponent - scale). For 1/3 the byte is 0 - 41 + 168 = 127.
    int exponent_byte = exponent - scale + 168;
    // Tested after rounding, so a value just under 2^-128 that rounds up to it is kept. Zero
    // carries no sign, and overflow also returns zero bytes, so callers must look at the flag.
    if (exponent_byte < 1) return ReferenceResult{real::Real6{}, false};
    if (exponent_byte > 255) return ReferenceResult{real::Real6{}, true};
    return ReferenceResult{PackReal(negative, exponent_byte, quotient.Low64()), false};
}

}  // namespace rivevare::testing
