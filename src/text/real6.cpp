#include "text/real6.h"

#include <cmath>
#include <utility>

#include "text/real6_parts.h"

namespace rivevare {
namespace text {
namespace {

constexpr int kSmallestExponentByte = 1;
constexpr int kLargestExponentByte = 255;
// An operand this many binary places below the other changes the rounded
// sum or difference not at all: it is below a quarter unit of the larger.
constexpr int kNegligibleShift = 42;

Real6 Pack(bool negative, int exponent_byte, std::uint64_t significand) noexcept {
    std::uint64_t sign = negative ? std::uint64_t{kSignBit} << 40 : 0;
    return StoreBits(static_cast<std::uint64_t>(exponent_byte) | (significand - kLeadingBit) << 8 | sign);
}

RealResult Overflow() noexcept { return RealResult{kRealZero, true}; }

RealResult Rounded(bool negative, uint128 magnitude, int exponent) noexcept {
    RealResult result;
    result.overflow = !RoundToReal(negative, magnitude, exponent, result.value);
    return result;
}

bool MagnitudeBelow(const RealParts& a, const RealParts& b) noexcept {
    return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

// a + b for nonzero operands; a subtraction comes with b negated.
RealResult AddParts(RealParts a, RealParts b) noexcept {
    if (MagnitudeBelow(a, b)) std::swap(a, b);
    int shift = a.exponent - b.exponent;
    if (shift >= kNegligibleShift) {
        return RealResult{Pack(a.negative, a.exponent + kExponentBias, a.significand), false};
    }
    // Both aligned at a's exponent - 42: at most 83 bits, exact.
    uint128 larger = static_cast<uint128>(a.significand) << kNegligibleShift;
    uint128 smaller = static_cast<uint128>(b.significand) << (kNegligibleShift - shift);
    uint128 magnitude = a.negative == b.negative ? larger + smaller : larger - smaller;
    return Rounded(a.negative, magnitude, a.exponent - kNegligibleShift);
}

}  // namespace

RealParts Unpack(Real6 value) noexcept {
    std::uint64_t bits = LoadBits(value);
    return RealParts{SignBitSet(value), static_cast<int>(bits & 0xFF) - kExponentBias,
                     ((bits >> 8) & (kLeadingBit - 1)) | kLeadingBit};
}

bool RoundToReal(bool negative, uint128 magnitude, int exponent, Real6& value) noexcept {
    value = kRealZero;
    if (magnitude == 0) return true;
    int length = BitLength(magnitude);
    std::uint64_t significand;
    if (length <= kSignificandBits) {
        significand = static_cast<std::uint64_t>(magnitude) << (kSignificandBits - length);
        exponent -= kSignificandBits - length;
    } else {
        int dropped = length - kSignificandBits - 1;
        auto with_round_bit = static_cast<std::uint64_t>(magnitude >> dropped);
        significand = (with_round_bit >> 1) + (with_round_bit & 1);
        exponent += dropped + 1;
        if (significand >> kSignificandBits != 0) {
            significand >>= 1;
            ++exponent;
        }
    }
    int exponent_byte = exponent + kExponentBias;
    if (exponent_byte < kSmallestExponentByte) return true;
    if (exponent_byte > kLargestExponentByte) return false;
    value = Pack(negative, exponent_byte, significand);
    return true;
}

}  // namespace text

using text::kSignBit;
using text::RealParts;
using text::Rounded;
using text::uint128;
using text::Unpack;

bool IsZero(Real6 value) noexcept { return value.bytes[0] == 0; }

bool IsNegative(Real6 value) noexcept {
    return !IsZero(value) && text::SignBitSet(value);
}

Real6 Negate(Real6 value) noexcept {
    if (IsZero(value)) return kRealZero;
    value.bytes[5] ^= kSignBit;
    return value;
}

int Compare(Real6 a, Real6 b) noexcept {
    // Exponent byte and fraction in one number orders the magnitudes.
    auto signed_key = [](Real6 value) -> std::int64_t {
        if (IsZero(value)) return 0;
        RealParts parts = Unpack(value);
        std::int64_t key = (static_cast<std::int64_t>(value.bytes[0]) << 40) |
                           static_cast<std::int64_t>(parts.significand);
        return parts.negative ? -key : key;
    };
    std::int64_t key_a = signed_key(a);
    std::int64_t key_b = signed_key(b);
    return key_a < key_b ? -1 : key_a > key_b ? 1 : 0;
}

Real6 FromInt32(std::int32_t value) noexcept {
    auto magnitude = static_cast<std::uint64_t>(value < 0 ? -static_cast<std::int64_t>(value) : value);
    return Rounded(value < 0, magnitude, 0).value;
}

long double ToLongDouble(Real6 value) noexcept {
    if (IsZero(value)) return 0.0L;
    RealParts parts = Unpack(value);
    // 40 significant bits and exponents from -168 to 87 fit a long double.
    long double magnitude = std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
    return parts.negative ? -magnitude : magnitude;
}

RealResult FromLongDouble(long double value) noexcept {
    if (!std::isfinite(value)) return text::Overflow();
    if (value == 0.0L) return RealResult{kRealZero, false};
    int exponent = 0;
    long double fraction = std::frexp(std::fabs(value), &exponent);
    // fraction * 2^41 is exact, in [2^40, 2^41); its integer part holds the 40
    // bits kept and the round bit, and what the conversion cuts off lies below.
    auto top_bits = static_cast<std::uint64_t>(std::ldexp(fraction, text::kSignificandBits + 1));
    return Rounded(std::signbit(value), top_bits, exponent - text::kSignificandBits - 1);
}

RealResult Add(Real6 a, Real6 b) noexcept {
    if (IsZero(a)) return RealResult{IsZero(b) ? kRealZero : b, false};
    if (IsZero(b)) return RealResult{a, false};
    return text::AddParts(Unpack(a), Unpack(b));
}

RealResult Subtract(Real6 a, Real6 b) noexcept { return Add(a, Negate(b)); }

RealResult Multiply(Real6 a, Real6 b) noexcept {
    if (IsZero(a) || IsZero(b)) return RealResult{kRealZero, false};
    RealParts x = Unpack(a);
    RealParts y = Unpack(b);
    // The 80-bit product is exact.
    uint128 product = static_cast<uint128>(x.significand) * y.significand;
    return Rounded(x.negative != y.negative, product, x.exponent + y.exponent);
}

RealResult Divide(Real6 a, Real6 b) noexcept {
    if (IsZero(b)) return text::Overflow();
    if (IsZero(a)) return RealResult{kRealZero, false};
    RealParts x = Unpack(a);
    RealParts y = Unpack(b);
    // The quotient of the significands scaled by 2^41 lies in (2^40, 2^42):
    // its floor keeps the round bit, so rounding it is exact.
    constexpr int kScale = text::kSignificandBits + 1;
    uint128 quotient = (static_cast<uint128>(x.significand) << kScale) / y.significand;
    return Rounded(x.negative != y.negative, quotient, x.exponent - y.exponent - kScale);
}

}  // namespace rivevare
