// The 6-byte real: its layout, zeros and order, rounding at halfway points
// and at the ends of the range, and the four operations against exact
// rational arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "real/real6.h"
#include "support/real6_reference.h"
#include "support/real6_words.h"

namespace rivevare {
namespace {

using testing::BigInteger;
using testing::Hex;
using testing::kHigh;
using testing::kLargest;
using testing::kLow;
using testing::kSmallest;
using testing::PackReal;
using testing::PartsOf;
using testing::ReferenceParts;
using testing::ReferenceResult;
using testing::ReferenceRound;
using testing::Add;
using testing::Compare;
using testing::Divide;
using testing::IsNegative;
using testing::Multiply;
using testing::Negate;
using testing::SameBytes;
using testing::Subtract;

// significand * 2^exponent with the significand normalized.
real::Real6 Make(bool negative, std::uint64_t significand, int exponent) {
    // The exponent byte is 129 for values from 1 up to 2, and a normalized significand is at least
    // 2^39, so the byte is exponent + 39 + 129. For 1, kLow with exponent -39 gives 129, or 0x81.
    // Bytes 1 to 255 allow exponents from -167 to 87.
    return PackReal(negative, exponent + 168, significand);
}

TEST(Real6Test, IntegersHaveTheirLayoutAndConvertExactly) {
    struct Case {
        std::int32_t value;
        real::Real6 bytes;
    };
    // Byte 0 is the exponent, and bytes 1 to 5 hold the significand, lowest byte first. Its
    // leading 1 is not stored; the top bit of byte 5 holds the sign instead. 10 is 1.25 * 2^3, so
    // byte 0 is 0x81 + 3 = 0x84 and the fraction 0.25 gives 0.25 * 128 = 0x20 in byte 5.
    const Case cases[] = {
        {1, {{0x81, 0, 0, 0, 0, 0}}},
        {-1, {{0x81, 0, 0, 0, 0, 0x80}}},
        {3, {{0x82, 0, 0, 0, 0, 0x40}}},
        {10, {{0x84, 0, 0, 0, 0, 0x20}}},
        {-2147483647 - 1, {{0xA0, 0, 0, 0, 0, 0x80}}},
        {2147483647, {{0x9F, 0, 0xFE, 0xFF, 0xFF, 0x7F}}},
        {0, {{0, 0, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        real::Real6 value = testing::FromInt32(c.value);
        EXPECT_TRUE(SameBytes(value, c.bytes)) << c.value << " gives " << Hex(value);
        EXPECT_EQ(testing::ToLongDouble(value), static_cast<long double>(c.value)) << c.value;
    }
}

TEST(Real6Test, ZerosAreEqualAndAlwaysMadePositive) {
    // An exponent byte of 0 makes the value zero whatever the other bytes hold, here a sign bit
    // and a stray significand byte.
    const real::Real6 signed_zero{{0, 0x12, 0, 0, 0, 0x80}};
    EXPECT_TRUE(IsZero(signed_zero));
    EXPECT_FALSE(IsNegative(signed_zero));
    EXPECT_EQ(Compare(signed_zero, real::kRealZero), 0);
    EXPECT_TRUE(SameBytes(Negate(signed_zero), real::kRealZero));
    EXPECT_TRUE(SameBytes(Negate(real::kRealZero), real::kRealZero));
    EXPECT_EQ(testing::ToLongDouble(signed_zero), 0.0L);

    real::Real6 three = testing::FromInt32(3);
    // These results are compared byte by byte, because Compare calls a signed zero equal to
    // kRealZero and would hide a sign left in the result.
    EXPECT_TRUE(SameBytes(Subtract(three, three).value, real::kRealZero));
    EXPECT_TRUE(SameBytes(Add(Negate(three), three).value, real::kRealZero));
    EXPECT_TRUE(SameBytes(Multiply(Negate(three), signed_zero).value, real::kRealZero));
    EXPECT_TRUE(SameBytes(Divide(signed_zero, Negate(three)).value, real::kRealZero));
    EXPECT_TRUE(SameBytes(Add(signed_zero, signed_zero).value, real::kRealZero));
    EXPECT_TRUE(SameBytes(Add(signed_zero, three).value, three));
    EXPECT_TRUE(SameBytes(testing::FromLongDouble(-0.0L).value, real::kRealZero));
}

TEST(Real6Test, CompareOrdersBySignThenMagnitude) {
    // Ascending.
    const real::Real6 order[] = {
        Negate(kLargest), testing::FromInt32(-3), testing::FromInt32(-1), Negate(kSmallest), real::kRealZero,
        kSmallest, Make(false, kHigh - 1, -40), testing::FromInt32(1), Make(false, kLow + 1, -39), testing::FromInt32(2), kLargest,
    };
    constexpr int kCount = sizeof order / sizeof order[0];
    // Both orders of each pair and each value against itself are tried, 121 pairs for 11 values.
    // The neighbours of 1 matter most: 1 - 2^-40 has a larger significand than 1 but a smaller
    // exponent, so the exponent has to decide first.
    for (int i = 0; i < kCount; ++i) {
        for (int j = 0; j < kCount; ++j) {
            int expected = i < j ? -1 : i > j ? 1 : 0;
            EXPECT_EQ(Compare(order[i], order[j]), expected) << i << " against " << j;
        }
    }
    EXPECT_TRUE(IsNegative(testing::FromInt32(-3)));
    EXPECT_TRUE(SameBytes(Negate(testing::FromInt32(-3)), testing::FromInt32(3)));
}

TEST(Real6Test, HalfwayCasesRoundAwayFromZero) {
    // With both signs, rounding away from zero can be told from rounding upward.
    for (bool negative : {false, true}) {
        real::Real6 one = testing::FromInt32(negative ? -1 : 1);
        real::Real6 half_unit = Make(negative, kLow, -79);     // 2^-40, half a unit of 1
        real::Real6 below_half = Make(negative, kHigh - 1, -80);  // 2^-40 - 2^-80
        // The units at 1 are 2^-39, so the sum is a tie between significands kLow and kLow + 1.
        // Rounding ties to even would keep kLow; here kLow + 1 is required.
        EXPECT_TRUE(SameBytes(Add(one, half_unit).value, Make(negative, kLow + 1, -39)));
        // The addend is the closest real below half a unit. An Add that rounded it while aligning
        // the operands would see a tie and wrongly go up.
        EXPECT_TRUE(SameBytes(Add(one, below_half).value, one));
        // 3 * (1 + 2^-39) = 3 + 3 * 2^-39: the units at 2 are 2^-38, so this is 3 + 1.5 units.
        real::Real6 three = testing::FromInt32(negative ? -3 : 3);
        real::Real6 product = Multiply(three, Make(false, kLow + 1, -39)).value;
        EXPECT_TRUE(SameBytes(product, Make(negative, 3 * (kLow >> 1) + 2, -38))) << Hex(product);
        // The exact ...5 below a power of two carries into the next binade.
        real::Real6 all_ones = Make(negative, kHigh - 1, -40);  // 1 - 2^-40
        // Adding 2^-41, half a unit here, rounds the significand up to 2^40, which no longer fits
        // 40 bits. It has to become 2^39 with the exponent raised by one.
        EXPECT_TRUE(SameBytes(Add(all_ones, Make(negative, kLow, -80)).value, one));
    }
}

TEST(Real6Test, FromLongDoubleRoundsTheWholeSignificandOnce) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        std::uint64_t significand = kLow | (random() & (kLow - 1));
        // Exponents run from -166 to 83, inside the limits of -167 and 87, so the carry to
        // exponent + 1 below can neither overflow nor meet underflow.
        int exponent = static_cast<int>(random() % 250) - 166;
        for (bool negative : {false, true}) {
            long double sign = negative ? -1.0L : 1.0L;
            // 2 * significand + 1 at exponent - 1 is exactly halfway between significand and
            // significand + 1.
            long double midpoint = sign * std::ldexp(static_cast<long double>(2 * significand + 1), exponent - 1);
            // The midpoint less this nudge spans 60 bits, more than the 53 of a double. A
            // conversion that went through double would lose the nudge, land on the midpoint and
            // round up, where the exact value must round down.
            long double nudge = sign * std::ldexp(1.0L, exponent - 20);
            // When the significand is all ones, the value above it is the next power of two, which
            // Make needs in normalized form.
            real::Real6 expected_up = significand + 1 == kHigh ? Make(negative, kLow, exponent + 1)
                                                         : Make(negative, significand + 1, exponent);
            EXPECT_TRUE(SameBytes(testing::FromLongDouble(midpoint).value, expected_up)) << significand << " " << exponent;
            EXPECT_TRUE(SameBytes(testing::FromLongDouble(midpoint - nudge).value, Make(negative, significand, exponent)));
            EXPECT_TRUE(SameBytes(testing::FromLongDouble(midpoint + nudge).value, expected_up));
        }
    }
}

TEST(Real6Test, TheEndsOfTheRange) {
    // Just below 2^-128 by less than half a unit of the binade below: up to the smallest.
    EXPECT_TRUE(SameBytes(testing::FromLongDouble(std::ldexp(1.0L - std::ldexp(1.0L, -41), -128)).value, kSmallest));
    EXPECT_TRUE(SameBytes(testing::FromLongDouble(std::ldexp(1.0L - std::ldexp(1.0L, -42), -128)).value, kSmallest));
    // 1 - 2^-41 is the tie between the smallest real and the value one step under it, which has no
    // exponent byte of its own. Anything lower rounds to that step and becomes zero. Rounding
    // therefore comes before the underflow test.
    testing::WordResult below = testing::FromLongDouble(std::ldexp(1.0L - std::ldexp(1.0L, -41) - std::ldexp(1.0L, -60), -128));
    EXPECT_TRUE(SameBytes(below.value, real::kRealZero));
    // Underflow is silent: the flag stays clear and the zero is the only sign of it.
    EXPECT_FALSE(below.overflow);
    EXPECT_TRUE(SameBytes(testing::FromLongDouble(std::numeric_limits<long double>::denorm_min()).value, real::kRealZero));
    EXPECT_TRUE(SameBytes(Divide(kSmallest, testing::FromInt32(2)).value, real::kRealZero));
    // The exact product fits 40 bits but would need exponent byte 0, so it becomes zero, and a
    // positive one although the operands differ in sign.
    EXPECT_TRUE(SameBytes(Multiply(Negate(kSmallest), Make(false, kHigh - 1, -40)).value, real::kRealZero));
    EXPECT_TRUE(SameBytes(Divide(Negate(kSmallest), testing::FromInt32(1)).value, Negate(kSmallest)));
    EXPECT_EQ(testing::ToLongDouble(kSmallest), std::ldexp(1.0L, -128));

    // The largest is 2^127 - 2^87; 2^127 - 2^86 is halfway above it.
    EXPECT_EQ(testing::ToLongDouble(kLargest), std::ldexp(1.0L, 127) - std::ldexp(1.0L, 87));
    EXPECT_TRUE(testing::FromLongDouble(std::ldexp(1.0L, 127) - std::ldexp(1.0L, 86)).overflow);
    // Taking 2^64 off the halfway point is enough to round down to the largest value instead of
    // overflowing.
    testing::WordResult top = testing::FromLongDouble(std::ldexp(1.0L, 127) - std::ldexp(1.0L, 86) - std::ldexp(1.0L, 64));
    EXPECT_FALSE(top.overflow);
    EXPECT_TRUE(SameBytes(top.value, kLargest));
    // The units of the largest value are 2^87. Adding 2^86 makes a tie that rounds out of range,
    // while the next line adds 2^86 - 2^46 and stays in.
    EXPECT_TRUE(Add(kLargest, Make(false, kLow, 86 - 39)).overflow);
    EXPECT_FALSE(Add(kLargest, Make(false, kHigh - 1, 85 - 39)).overflow);
    EXPECT_TRUE(Subtract(Negate(kLargest), kLargest).overflow);
    EXPECT_TRUE(Multiply(kLargest, testing::FromInt32(2)).overflow);
    // The largest value is 2^127 * (1 - 2^-40), so this quotient is exactly 2^127, the first power
    // of two out of range.
    EXPECT_TRUE(Divide(kLargest, Make(false, kHigh - 1, -40)).overflow);
    EXPECT_TRUE(SameBytes(Subtract(kLargest, kSmallest).value, kLargest));

    for (long double special : {std::numeric_limits<long double>::infinity(),
                                -std::numeric_limits<long double>::infinity(),
                                std::numeric_limits<long double>::quiet_NaN()}) {
        testing::WordResult result = testing::FromLongDouble(special);
        EXPECT_TRUE(result.overflow);
        EXPECT_TRUE(SameBytes(result.value, real::kRealZero));
    }
    testing::WordResult by_zero = Divide(testing::FromInt32(5), real::kRealZero);
    EXPECT_TRUE(by_zero.overflow);
    EXPECT_TRUE(SameBytes(by_zero.value, real::kRealZero));
    // A zero divisor counts as overflow even under a zero dividend, so it has to be tested before
    // the dividend.
    EXPECT_TRUE(Divide(real::kRealZero, real::kRealZero).overflow);
}

// The operations against exact sums, products and quotients of big integers.
class Real6OperationsTest : public ::testing::Test {
protected:
    real::Real6 RandomReal() {
        // One draw supplies the sign from bit 63, an exponent byte from 1 to 255 and the low 39
        // significand bits. The byte is at least 1, so the result is never zero.
        std::uint64_t bits = random_();
        return PackReal((bits >> 63) != 0, static_cast<int>(1 + (bits >> 40) % 255), kLow | (bits & (kLow - 1)));
    }

    // A second operand: anywhere, near the first in scale, or close to it in value.
    real::Real6 RandomPartner(real::Real6 a) {
        std::uint64_t choice = random_() % 8;
        if (choice == 0) return real::kRealZero;
        real::Real6 b = RandomReal();
        if (choice <= 2) return b;
        // The shift is from -45 to 45 binades, enough to pass the 40-bit significand width, where
        // the smaller operand stops affecting a sum. The clamp keeps the byte from becoming 0, a
        // zero, or wrapping past 255.
        int exponent_byte = a.bytes[0] + static_cast<int>(random_() % 91) - 45;
        b.bytes[0] = static_cast<std::uint8_t>(std::clamp(exponent_byte, 1, 255));
        // Here b becomes a copy of a with only its lowest one or two significand bytes redrawn, so
        // a subtraction cancels most leading bits.
        if (choice >= 6) {
            std::memcpy(b.bytes, a.bytes, 6);
            b.bytes[1] = static_cast<std::uint8_t>(random_());
            if (choice == 7) b.bytes[2] = static_cast<std::uint8_t>(random_());
        }
        return b;
    }

    static ReferenceResult ExactSum(real::Real6 a, real::Real6 b) {
        if (IsZero(a)) return ReferenceResult{IsZero(b) ? real::kRealZero : b, false};
        if (IsZero(b)) return ReferenceResult{a, false};
        ReferenceParts x = PartsOf(a);
        ReferenceParts y = PartsOf(b);
        // Shifting both significands to the smaller exponent makes them integers on one scale with
        // nothing lost. The exponents differ by at most 254, which is why big integers are needed.
        int base = std::min(x.exponent, y.exponent);
        BigInteger left = BigInteger(x.significand) << (x.exponent - base);
        BigInteger right = BigInteger(y.significand) << (y.exponent - base);
        if (x.negative == y.negative) return ReferenceRound(x.negative, left + right, 1, base);
        // The smaller magnitude is taken from the larger and the sign follows the larger, so no
        // difference goes negative.
        if (left < right) return ReferenceRound(y.negative, right - left, 1, base);
        return ReferenceRound(x.negative, left - right, 1, base);
    }

    static ReferenceResult ExactProduct(real::Real6 a, real::Real6 b) {
        if (IsZero(a) || IsZero(b)) return ReferenceResult{real::kRealZero, false};
        ReferenceParts x = PartsOf(a);
        ReferenceParts y = PartsOf(b);
        return ReferenceRound(x.negative != y.negative, BigInteger(x.significand) * BigInteger(y.significand), 1,
                              x.exponent + y.exponent);
    }

    static ReferenceResult ExactQuotient(real::Real6 a, real::Real6 b) {
        if (IsZero(b)) return ReferenceResult{real::kRealZero, true};
        if (IsZero(a)) return ReferenceResult{real::kRealZero, false};
        ReferenceParts x = PartsOf(a);
        ReferenceParts y = PartsOf(b);
        // The significands are handed over as a fraction, so the reference rounds the exact
        // quotient once and never an already rounded one.
        return ReferenceRound(x.negative != y.negative, x.significand, y.significand, x.exponent - y.exponent);
    }

    static void Check(const char* operation, real::Real6 a, real::Real6 b, testing::WordResult actual, ReferenceResult expected) {
        // A fatal failure returns from Check alone, so the loops that call it ask HasFatalFailure
        // and stop themselves.
        ASSERT_EQ(actual.overflow, expected.overflow) << operation << " " << Hex(a) << " , " << Hex(b);
        ASSERT_TRUE(SameBytes(actual.value, expected.value))
            << operation << " " << Hex(a) << " , " << Hex(b) << " gives " << Hex(actual.value) << " not "
            << Hex(expected.value);
    }

    // The fixed seed makes failures repeatable, and as each test has its own fixture object, each
    // starts the same sequence afresh.
    std::mt19937_64 random_{20240611};
};

// A quotient whose double lies on a halfway point between two Real6 values
// is decided by the exact significands; the exact quotient itself is never
// halfway, so it goes up as often as down.
TEST_F(Real6OperationsTest, QuotientsNearHalfwayPoints) {
    int found = 0;
    for (int i = 0; i < 20000000 && found < 400; ++i) {
        real::Real6 a = RandomReal();
        real::Real6 b = RandomReal();
        double quotient = static_cast<double>(testing::ToLongDouble(a)) / static_cast<double>(testing::ToLongDouble(b));
        // A double has 53 significant bits and a Real6 40, so the low 13 bits are what rounding
        // drops, and 0x1000 is exactly half. About one quotient in 8192 passes, so 400 need some
        // 3.3 million draws.
        if ((std::bit_cast<std::uint64_t>(quotient) & 0x1FFF) != 0x1000) continue;
        ++found;
        Check("divide", a, b, Divide(a, b), ExactQuotient(a, b));
        if (HasFatalFailure()) return;
    }
    // Fails if the draws ran out first, so the test cannot pass on too few cases.
    EXPECT_EQ(found, 400);
}

TEST_F(Real6OperationsTest, MatchExactArithmeticOnRandomOperands) {
    for (int i = 0; i < 150000; ++i) {
        real::Real6 a = RandomReal();
        real::Real6 b = RandomPartner(a);
        // Swapping on odd passes puts the partner, zeros included, on the left as well, where it
        // serves as dividend and minuend.
        if (i % 2 == 1) std::swap(a, b);
        Check("add", a, b, Add(a, b), ExactSum(a, b));
        Check("subtract", a, b, Subtract(a, b), ExactSum(a, Negate(b)));
        Check("multiply", a, b, Multiply(a, b), ExactProduct(a, b));
        Check("divide", a, b, Divide(a, b), ExactQuotient(a, b));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace rivevare
