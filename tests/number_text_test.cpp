// Number texts: reading integers and reals with their failure positions,
// exact rounding of decimal texts, and fixed notation against the exact
// decimal expansion of the value.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/short_text.h"
#include "real/number_text.h"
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
using testing::SameBytes;


std::string Text(const ShortText& text) { return std::string(text.chars, text.length); }

std::string Display(real::Real6 value) {
    ShortText text{};
    real::RealToDisplayText(value, text);
    return Text(text);
}

std::string Fixed(real::Real6 value, int decimals) {
    ShortText text{};
    real::RealToText(value, decimals, text);
    EXPECT_EQ(text.chars[text.length], '\0');
    return Text(text);
}

real::Real6 Read(std::string_view text) {
    real::Real6 value{};
    EXPECT_EQ(real::TextToReal(text, value), 0) << text;
    return value;
}

const BigInteger& PowerOfFive(int n) {
    static const std::vector<BigInteger> powers = [] {
        std::vector<BigInteger> table{BigInteger(1)};
        while (table.size() <= 170) {
            table.push_back(table.back());
            table.back().MultiplySmall(5);
        }
        return table;
    }();
    return powers[n];
}

void AppendDigit(BigInteger& value, char digit) {
    value.MultiplySmall(10);
    value = value + BigInteger(static_cast<std::uint64_t>(digit - '0'));
}

// The decimal (sign, digits, point, digits, "e" and a decimal exponent) read
// by the test's own arithmetic and rounded the textbook way.
ReferenceResult ExactDecimal(std::string_view decimal) {
    bool negative = !decimal.empty() && decimal[0] == '-';
    BigInteger significand;
    int scale = 0;
    bool in_fraction = false;
    std::size_t i = negative ? 1 : 0;
    for (; i < decimal.size() && decimal[i] != 'e'; ++i) {
        if (decimal[i] == '.') {
            in_fraction = true;
            continue;
        }
        AppendDigit(significand, decimal[i]);
        if (in_fraction) --scale;
    }
    if (i < decimal.size()) scale += std::stoi(std::string(decimal.substr(i + 1)));
    if (scale >= 0) return ReferenceRound(negative, significand * BigInteger::Power(10, scale), 1, 0);
    return ReferenceRound(negative, significand, BigInteger::Power(10, -scale), 0);
}

// value = digits * 10^scale, the digits without leading zeros.
struct Decimal {
    std::string digits;
    int scale;
};

Decimal DecimalOf(std::uint64_t significand, int binary_exponent) {
    if (binary_exponent >= 0) return Decimal{(BigInteger(significand) << binary_exponent).ToDecimal(), 0};
    BigInteger scaled = BigInteger(significand) * PowerOfFive(-binary_exponent);
    return Decimal{scaled.ToDecimal(), binary_exponent};
}

// digits * 10^scale as a text, written with a point, as an integer with an
// exponent, or with both.
std::string WriteDecimal(bool negative, const Decimal& value, int form) {
    std::string text = negative ? "-" : "";
    int length = static_cast<int>(value.digits.size());
    switch (form % 3) {
        case 0:
            if (value.scale >= 0) return text + value.digits + std::string(value.scale, '0');
            if (-value.scale >= length) return text + "." + std::string(-value.scale - length, '0') + value.digits;
            return text + value.digits.substr(0, length + value.scale) + "." +
                   value.digits.substr(length + value.scale);
        case 1:
            return text + value.digits + "e" + std::to_string(value.scale);
        default:
            return text + value.digits.substr(0, 1) + "." + value.digits.substr(1) + "E" +
                   std::to_string(value.scale + length - 1);
    }
}

TEST(NumberTextTest, TextsToNumbers) {
    struct Case {
        const char* text;
        std::int32_t integer;
        int integer_position;
        const char* real;  // a decimal when read, else nullptr
        int real_position;
    };
    const Case cases[] = {
        {"", 0, 1, nullptr, 1},
        {"   ", 0, 4, nullptr, 4},
        {"  42", 42, 0, "42", 0},
        {"42 ", 0, 3, nullptr, 3},
        {"-", 0, 2, nullptr, 2},
        {"+7", 7, 0, "7", 0},
        {"$ff", 255, 0, nullptr, 1},
        {"-$10", -16, 0, nullptr, 2},
        {"$FFFFFFFF", -1, 0, nullptr, 1},
        {"2147483647", 2147483647, 0, "2147483647", 0},
        {"2147483648", 0, 11, "2147483648", 0},
        {"3000000000", 0, 10, "3000000000", 0},
        {"1.5", 0, 2, "1.5", 0},
        {".", 0, 1, "0", 0},
        {"5.", 0, 2, "5", 0},
        {"-.5", 0, 2, "-0.5", 0},
        {"1e3", 0, 2, "1000", 0},
        {"1E-3", 0, 2, "0.001", 0},
        {"1e", 0, 2, nullptr, 3},
        {"1e64", 0, 2, nullptr, 5},
        {"1e$A", 0, 2, "10000000000", 0},
        {"1e39", 0, 2, nullptr, 5},
        {"1e-45", 0, 2, "0", 0},
        {"1,5", 0, 2, nullptr, 2},
    };
    for (const Case& c : cases) {
        std::int32_t integer = 99;
        EXPECT_EQ(real::TextToInteger(c.text, integer), c.integer_position) << c.text;
        EXPECT_EQ(integer, c.integer) << c.text;
        real::Real6 real{{1, 2, 3, 4, 5, 6}};
        EXPECT_EQ(real::TextToReal(c.text, real), c.real_position) << c.text;
        real::Real6 expected = c.real != nullptr ? ExactDecimal(c.real).value : real::kRealZero;
        EXPECT_TRUE(SameBytes(real, expected)) << c.text << " gives " << Hex(real);
        EXPECT_EQ(real::ParseReal(c.text, real), c.real_position == 0) << c.text;
    }
}

TEST(NumberTextTest, IntegerDigitsSignsAndLimits) {
    struct Case {
        const char* text;
        std::int32_t value;
        int position;
    };
    const Case cases[] = {
        {"-2147483648", -2147483647 - 1, 0},
        {"-2147483649", 0, 12},
        {"268435456", 268435456, 0},
        {"2684354560", 0, 10},      // the value reached 2^28 before the last digit
        {"00000000000042", 42, 0},  // leading zeros keep the value low
        {"$7FFFFFFF", 2147483647, 0},
        {"$80000000", -2147483647 - 1, 0},
        {"-$80000000", -2147483647 - 1, 0},
        {"-$FFFFFFFF", 1, 0},
        {"$0000000000ff", 255, 0},
        {"$100000000", 0, 10},
        {"$", 0, 2},
        {"-$", 0, 3},
        {"$1g", 0, 3},
        {"+", 0, 2},
        {"--5", 0, 2},
        {"+$", 0, 3},
        {"- 5", 0, 2},
        {"\t5", 0, 1},
        {"5x", 0, 2},
        {" 12 3", 0, 4},
    };
    for (const Case& c : cases) {
        std::int32_t value = 99;
        EXPECT_EQ(real::TextToInteger(c.text, value), c.position) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(NumberTextTest, RealFailuresComeInReadingOrder) {
    struct Case {
        const char* text;
        int position;
    };
    const Case cases[] = {
        {"e5", 1},
        {"+-1", 2},
        {"1..5", 3},
        {"1.5.", 4},
        {"1.5e", 5},
        {"1e+", 4},
        {"1e-x", 4},
        {"1ex", 3},
        {"1e 5", 3},
        {"1e5 ", 4},
        {"1e--5", 4},
        {"1e$", 4},
        {"1e$3G", 5},
        {"1e-64", 6},
        {"1e$40", 6},
        {"1e9999999999", 12},   // the exponent reached 2^28 before its tenth digit
        {"1e300000000", 12},    // read, but beyond 63
        {"1e2147483648", 13},   // beyond 32 bits
        {"100e37", 7},          // above the largest
        {"2e38", 5},
        {"0e39", 5},            // the scale is checked even for a zero
        {"1000e36x", 8},
        {"0.000000000001e-63", 19},
        {"1.0e-74", 8},
        // The significand: the 40th digit takes it out of the range, before any later fault.
        {"1000000000000000000000000000000000000000", 41},
        {"1000000000000000000000000000000000000000e-10x", 41},
        {"-.1000000000000000000000000000000000000000", 43},
        {"170141183460391860479231967448702910464", 40},  // 2^127 - 2^86 rounds up out of the range
    };
    for (const Case& c : cases) {
        real::Real6 value{{1, 2, 3, 4, 5, 6}};
        EXPECT_EQ(real::TextToReal(c.text, value), c.position) << c.text;
        EXPECT_TRUE(SameBytes(value, real::kRealZero)) << c.text;
    }
}

TEST(NumberTextTest, RealTextsReadAtTheEndsOfTheRange) {
    struct Case {
        const char* text;
        real::Real6 expected;
    };
    const Case cases[] = {
        {"170141183460391860479231967448702910463", kLargest},
        {"170141183460314489226776631181521715200", kLargest},
        {"-1.70141183460314489226776631181521715200e38", testing::Negate(kLargest)},
        {"1e38", ExactDecimal("1e38").value},
        {"0.00000000001e-63", real::kRealZero},
        {"-0", real::kRealZero},
        {"-0.0e5", real::kRealZero},
        {"-1e-45", real::kRealZero},
        {"1e-63", real::kRealZero},
        {"1e$FFFFFFC1", real::kRealZero},  // -63
        {"1e-$A", ExactDecimal("1e-10").value},
        {"1E37", real::Real6{{0xFB, 0xBB, 0x1A, 0xC2, 0xBD, 0x70}}},
        {"2.93873587705571876992184134305561419e-39", kSmallest},
        // 2^-128 - 2^-169 = 2.93873587705438238756679524523254392631...e-39 is halfway between the
        // smallest and the value below it, which is out of the range: just above it the smallest
        // is kept, just below it the result is zero.
        {"2.93873587705438238756679524523254393e-39", kSmallest},
        {"2.93873587705438238756679524523254392e-39", real::kRealZero},
        {"00000000000000000000000000000000000000000000000000000000000000001", ExactDecimal("1").value},
        {".00000000000000000000000000000000000000000000000000000000000000000000000001e0", real::kRealZero},
    };
    for (const Case& c : cases) {
        real::Real6 value{};
        EXPECT_EQ(real::TextToReal(c.text, value), 0) << c.text;
        EXPECT_TRUE(SameBytes(value, c.expected)) << c.text << " gives " << Hex(value);
    }
}

// Texts exactly halfway between two neighbouring values go to the one away
// from zero; a text a little nearer either one goes to that one.  The lower
// neighbour's exponent is drawn from exponents values from lowest, and the
// texts take the first forms of WriteDecimal's three.
void CheckHalfwayTexts(std::uint64_t seed, int lowest, int exponents, int forms) {
    std::mt19937_64 random(seed);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t significand = i < 2 ? kHigh - 1 : kLow | (random() & (kLow - 1));
        int exponent = static_cast<int>(random() % exponents) + lowest;
        Decimal exact = DecimalOf(2 * significand + 1, exponent - 1);
        BigInteger scaled;
        for (char c : exact.digits) AppendDigit(scaled, c);
        scaled.MultiplySmall(10);
        Decimal below{(scaled - BigInteger(1)).ToDecimal(), exact.scale - 1};
        Decimal above{(scaled + BigInteger(1)).ToDecimal(), exact.scale - 1};
        for (bool negative : {false, true}) {
            real::Real6 low = PackReal(negative, exponent + 168, significand);
            real::Real6 high = significand + 1 == kHigh ? PackReal(negative, exponent + 169, kLow)
                                                  : PackReal(negative, exponent + 168, significand + 1);
            std::string text = WriteDecimal(negative, exact, i % forms);
            EXPECT_TRUE(SameBytes(Read(text), high)) << text;
            text = WriteDecimal(negative, below, (i + 1) % forms);
            EXPECT_TRUE(SameBytes(Read(text), low)) << text;
            text = WriteDecimal(negative, above, (i + 2) % forms);
            EXPECT_TRUE(SameBytes(Read(text), high)) << text;
        }
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(NumberTextTest, HalfwayTextsRoundAwayFromZero) {
    // Halfway points have at most 35 fraction digits, and the ones above stay below 2^121.
    CheckHalfwayTexts(99, -34, 116, 3);
}

// Halfway points of exponents -5 to 14 and the texts next to them have at
// most 18 digits, as short texts with a point.
TEST(NumberTextTest, ShortHalfwayTextsRoundAwayFromZero) { CheckHalfwayTexts(98, -4, 20, 1); }

// Digits with a point or none and nothing else, as scripts mostly write
// them: up to 18 digits they are read by a reader of their own, beyond by
// the general one.
TEST(NumberTextTest, ShortTextsRoundExactly) {
    std::vector<std::string> texts = {
        "999999999999999999", "9999999999999999999", "100000000000000000", "1000000000000000000",
        "0.00000000000000001", ".000000000000000001", "-.000000000000000001", "99999999.9999999999",
        "000000000000000000", "-0.0", "5.", "-.5", "+.25", "123456.789", "987.654321", "0.001",
    };
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        int length = 1 + static_cast<int>(random() % 20);
        std::string digits;
        for (int d = 0; d < length; ++d) digits.push_back(static_cast<char>('0' + random() % 10));
        // A point before any digit, between two, after the last, or none.
        auto point = static_cast<std::size_t>(random() % (length + 2));
        std::string text = point <= digits.size() ? digits.substr(0, point) + "." + digits.substr(point) : digits;
        texts.push_back((random() % 2 != 0 ? "-" : "") + text);
    }
    for (const std::string& text : texts) {
        real::Real6 expected = ExactDecimal(text[0] == '+' ? text.substr(1) : text).value;
        real::Real6 value{{1, 2, 3, 4, 5, 6}};
        EXPECT_EQ(real::TextToReal(text, value), 0) << text;
        EXPECT_TRUE(SameBytes(value, expected)) << text << " gives " << Hex(value);
        real::RealWord word{~std::uint64_t{0}};
        EXPECT_TRUE(real::ParseReal(text, word)) << text;
        EXPECT_TRUE(SameBytes(real::RealOf(word), expected)) << text;
        EXPECT_EQ(word.bits >> 48, 0u) << text;
        if (HasFailure()) return;
    }
    for (const char* failing : {"", "-", "1.2.3", "1e64", "1,5", "1 ", "2e"}) {
        real::RealWord word{~std::uint64_t{0}};
        EXPECT_FALSE(real::ParseReal(failing, word)) << failing;
        EXPECT_EQ(word.bits, 0u) << failing;
    }
}

// Random decimal texts of up to 38 digits against the exact value.
TEST(NumberTextTest, RandomTextsRoundExactly) {
    std::mt19937_64 random(5);
    for (int i = 0; i < 60000; ++i) {
        int length = 1 + static_cast<int>(random() % 38);
        std::string digits;
        for (int d = 0; d < length; ++d) digits.push_back(static_cast<char>('0' + random() % 10));
        if (digits[0] == '0') digits[0] = '1';
        int point = static_cast<int>(random() % (length + 1));
        int exponent = static_cast<int>(random() % 127) - 63;
        std::string text = (random() % 2 != 0 ? "-" : "") + digits.substr(0, point) + "." +
                           digits.substr(point) + "e" + std::to_string(exponent);
        int scale = exponent - (length - point);
        real::Real6 value{};
        int position = real::TextToReal(text, value);
        ReferenceResult expected = ExactDecimal(text);
        if (scale < -74 || scale > 38 || expected.overflow) {
            EXPECT_EQ(position, static_cast<int>(text.size()) + 1) << text;
        } else {
            EXPECT_EQ(position, 0) << text;
            EXPECT_TRUE(SameBytes(value, expected.value)) << text << " gives " << Hex(value);
        }
        if (HasFailure()) return;
    }
}

TEST(NumberTextTest, NumbersToText) {
    real::Real6 third = testing::Divide(testing::FromInt32(1), testing::FromInt32(3)).value;
    real::Real6 two_thirds = testing::Divide(testing::FromInt32(2), testing::FromInt32(3)).value;
    const real::Real6 signed_zero{{0, 0, 0, 0, 0, 0x80}};
    constexpr int kDisplay = -1000;  // RealToDisplayText rather than RealToText
    struct Case {
        real::Real6 value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {real::kRealZero, kDisplay, "0"},
        {third, kDisplay, "0.33333333"},
        {two_thirds, kDisplay, "0.66666667"},
        {Read("-2.5"), kDisplay, "-2.5"},
        {Read("0.5"), kDisplay, "0.5"},
        {Read("1.5"), kDisplay, "1.5"},
        {Read("-0.3"), kDisplay, "-0.3"},
        {Read("-0.000000001"), kDisplay, "-0"},
        {Read("0.00001"), kDisplay, "0.00001"},
        {Read("1234.56789012345"), kDisplay, "1234.5678901"},
        {Read("99999999999.5"), kDisplay, "100000000000"},
        {Read("1099511627776"), kDisplay, "1099511627800"},
        {Read("1e20"), kDisplay, "100000000000000000000"},
        {signed_zero, kDisplay, "-0"},
        {Read("0.000000007450580596923828125"), kDisplay, "0.00000001"},  // 2^-27
        {Read("0.0000000037252902984619140625"), kDisplay, "0"},          // 2^-28
        {third, 8, "0.33333333"},
        {Read("-2.5"), 8, "-2.50000000"},
        {Read("100"), 8, "100.00000000"},
        {signed_zero, 8, "-0.00000000"},
        {real::kRealZero, 0, "0"},
        {Read("0.5"), 0, "1"},
        {Read("-0.4"), 0, "-0"},
        {Read("2.5"), 0, "3"},
        {Read("0.0625"), 1, "0.1"},
        {third, 11, "0.33333333333"},
        {Read("123456789012.5"), 3, "123456789010.000"},
        {Read("0.0123"), 2, "0.01"},
        {kLargest, 11, "170141183460000000000000000000000000000.00000000000"},
        {testing::Negate(kLargest), 0, "-170141183460000000000000000000000000000"},
        {kSmallest, 11, "0.00000000000"},
        {Read("1e-30"), 11, "0.00000000000"},
        {third, 99, "0.33333333333"},  // decimals beyond 11 count as 11
        {third, -5, "0"},              // and below 0 as 0
    };
    for (const Case& c : cases) {
        std::string text = c.decimals == kDisplay ? Display(c.value) : Fixed(c.value, c.decimals);
        EXPECT_EQ(text, c.text) << Hex(c.value) << " with " << c.decimals;
    }
}

TEST(NumberTextTest, TrimmingAndIntegers) {
    const std::string full = std::string(253, '1') + ".5";  // 255 characters, nothing to remove
    const std::pair<std::string, std::string> trims[] = {
        {"100.00000000", "100"}, {"-0.00000000", "-0"}, {"0.50000000", "0.5"}, {"100", "100"},
        {"7.", "7"},             {"0.25", "0.25"},      {full, full},
    };
    for (const auto& [before, after] : trims) {
        ShortText text{};
        base::Assign(text, before);
        real::TrimRealText(text);
        EXPECT_EQ(Text(text), after);
        if (text.length < 255) {
            EXPECT_EQ(text.chars[text.length], '\0');
        }
    }
    const std::pair<std::int32_t, const char*> integers[] = {
        {0, "0"}, {-1, "-1"}, {-2147483647 - 1, "-2147483648"}, {2147483647, "2147483647"}, {42, "42"},
    };
    for (const auto& [value, expected] : integers) {
        ShortText text{};
        real::IntegerToText(value, text);
        EXPECT_EQ(Text(text), expected);
        EXPECT_EQ(text.chars[text.length], '\0');
    }
}

TEST(NumberTextTest, LongTextsNeverReportSuccessByAccident) {
    // 65535 blanks then a digit: the failure is beyond what 16 bits can name.
    std::string text(65535, ' ');
    text += "x";
    std::int32_t integer = 99;
    real::Real6 real{};
    EXPECT_EQ(real::TextToInteger(text, integer), 32767);
    EXPECT_EQ(real::TextToReal(text, real), 32767);
    text.back() = '7';
    EXPECT_EQ(real::TextToInteger(text, integer), 0);
    EXPECT_EQ(integer, 7);
}

// The first 12 digits of the exact decimal expansion and the exponent of
// the first; twelve zeros and 0 for a zero.
struct Leading {
    std::string digits;
    int exponent;
};

Leading ReferenceLeading(real::Real6 value) {
    if (IsZero(value)) return Leading{std::string(12, '0'), 0};
    ReferenceParts parts = PartsOf(value);
    Decimal exact = DecimalOf(parts.significand, parts.exponent);
    return Leading{(exact.digits + std::string(12, '0')).substr(0, 12),
                   static_cast<int>(exact.digits.size()) - 1 + exact.scale};
}

// The fixed notation of the rules, written from the leading digits with
// string operations.
std::string ReferenceFixed(bool sign, Leading leading, int decimals) {
    int count = decimals + leading.exponent + 1;
    std::string kept;
    if (count >= 0) {
        if (count >= 12) count = 11;
        kept = leading.digits.substr(0, count);
        if (leading.digits[count] >= '5') {
            int i = count - 1;
            while (i >= 0 && kept[i] == '9') kept[i--] = '0';
            if (i < 0) {
                kept = "1";
                ++leading.exponent;
            } else {
                ++kept[i];
            }
        }
    }
    auto digit_at = [&](int place) {
        int index = leading.exponent - place;
        return index >= 0 && index < static_cast<int>(kept.size()) ? kept[index] : '0';
    };
    std::string text = sign ? "-" : "";
    if (leading.exponent < 0) {
        text += '0';
    } else {
        for (int place = leading.exponent; place >= 0; --place) text += digit_at(place);
    }
    if (decimals > 0) text += '.';
    for (int place = -1; place >= -decimals; --place) text += digit_at(place);
    return text;
}

TEST(NumberTextTest, FixedNotationMatchesTheExactExpansion) {
    std::mt19937_64 random(3);
    // First the smallest and largest significand of every exponent, then random values.
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bits = random();
        int exponent_byte = i < 510 ? 1 + i / 2 : static_cast<int>(1 + (bits >> 40) % 255);
        std::uint64_t significand = i < 510 ? (i % 2 == 0 ? kLow : kHigh - 1) : kLow | (bits & (kLow - 1));
        bool negative = (bits >> 63) != 0;
        real::Real6 value = PackReal(negative, exponent_byte, significand);
        Leading leading = ReferenceLeading(value);
        for (int decimals = 0; decimals <= 11; ++decimals) {
            ASSERT_EQ(Fixed(value, decimals), ReferenceFixed(negative, leading, decimals))
                << Hex(value) << " with " << decimals;
        }
    }
}

// RealToDisplayText against the fixed notation of the rules, trimmed.  Below
// 10^11 it has a writer of its own, whose edges are the powers of ten (from
// 10^3 on it rounds at the 11th digit instead of the 8th decimal), the
// halfway points at the last printed place and the integers.
std::string ReferenceDisplay(real::Real6 value) {
    std::string text = ReferenceFixed((value.bytes[5] & 0x80) != 0, ReferenceLeading(value), 8);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// The value steps Real6 values away from value, a nonzero one of the same sign.
real::Real6 Step(real::Real6 value, int steps) {
    ReferenceParts parts = PartsOf(value);
    std::uint64_t key = (static_cast<std::uint64_t>(value.bytes[0]) << 39) + (parts.significand - kLow) + steps;
    return PackReal(parts.negative, static_cast<int>(key >> 39), kLow | (key & (kLow - 1)));
}

TEST(NumberTextTest, DisplayTextMatchesTheExactExpansion) {
    std::vector<real::Real6> values = {real::kRealZero, real::Real6{{0, 0, 0, 0, 0, 0x80}}, kSmallest, kLargest};
    std::mt19937_64 random(17);
    for (bool negative : {false, true}) {
        const char* sign = negative ? "-" : "";
        for (int power = -12; power <= 13; ++power) {
            real::Real6 nearest = ExactDecimal(sign + std::string("1e") + std::to_string(power)).value;
            for (int steps = -3; steps <= 3; ++steps) values.push_back(Step(nearest, steps));
        }
        // Halfway at the last place printed, and both neighbours of the nearest value.
        for (int i = 0; i < 3000; ++i) {
            int digits = 1 + static_cast<int>(random() % 11);
            std::string text = std::to_string(random() % 100000000000ull).substr(0, digits) + "5e" +
                               std::to_string(-9 + static_cast<int>(random() % 12) - (i % 3 == 0 ? 0 : digits));
            real::Real6 nearest = ExactDecimal(sign + text).value;
            if (IsZero(nearest)) continue;
            for (int steps = -1; steps <= 1; ++steps) values.push_back(Step(nearest, steps));
        }
        // Integers, which print as themselves below 10^11, of every length up to 2^41.
        for (int i = 0; i < 2000; ++i) {
            std::uint64_t integer = (random() >> (23 + random() % 41)) + 1;
            values.push_back(ExactDecimal(sign + std::to_string(integer)).value);
        }
        for (std::uint64_t power : {std::uint64_t{1} << 39, std::uint64_t{1} << 40, std::uint64_t{512}}) {
            real::Real6 nearest = ExactDecimal(sign + std::to_string(power)).value;
            for (int steps = -2; steps <= 2; ++steps) values.push_back(Step(nearest, steps));
        }
    }
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bits = random();
        int exponent_byte = static_cast<int>(1 + (bits >> 40) % 175);
        values.push_back(PackReal((bits >> 63) != 0, exponent_byte, kLow | (bits & (kLow - 1))));
    }
    for (real::Real6 value : values) {
        ASSERT_EQ(Display(value), ReferenceDisplay(value)) << Hex(value);
    }
}

}  // namespace
}  // namespace rivevare
