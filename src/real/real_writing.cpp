// Reals in fixed notation, from the exact leading digits of the value.
#include <array>
#include <cstring>

#include "base/short_text.h"
#include "real/decimal_scaling.h"
#include "real/number_text.h"
#include "real/real6_parts.h"
#include "real/real6_word.h"

namespace rivevare::real {
namespace {

constexpr int kMaxDecimals = 11;
// No more than 11 significant digits are printed, rounded from the 12th.
constexpr int kMaxPrintedDigits = kLeadingDigitCount - 1;

// Two digits at a time, "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes value below 10^6 as six digits with leading zeros.
void WriteSixDigits(std::uint32_t value, char* out) noexcept {
    for (int i = 4; i >= 0; i -= 2) {
        std::memcpy(out + i, &kDigitPairs[2 * (value % 100)], 2);
        value /= 100;
    }
}

// The digits that reach the last decimal place, rounded half up: count of
// them, and the decimal exponent of the first.  A zero count prints as zero.
struct KeptDigits {
    char digits[kLeadingDigitCount];
    int count;
    int exponent;
};

// Fills kept in place: a copy of its digits just written two at a time would
// wait for those narrow stores.
void KeepDigits(LeadingDigits leading, int decimals, KeptDigits& kept) noexcept {
    kept.exponent = leading.exponent;
    kept.count = decimals + leading.exponent + 1;
    if (kept.count < 0) {
        kept.count = 0;
        return;
    }
    if (kept.count > kMaxPrintedDigits) kept.count = kMaxPrintedDigits;
    // Two independent halves of the twelve digits.
    constexpr std::uint64_t kHalf = 1'000'000;
    WriteSixDigits(static_cast<std::uint32_t>(leading.digits / kHalf), kept.digits);
    WriteSixDigits(static_cast<std::uint32_t>(leading.digits % kHalf), kept.digits + 6);
    if (kept.digits[kept.count] < '5') return;
    int i = kept.count - 1;
    while (i >= 0 && kept.digits[i] == '9') kept.digits[i--] = '0';
    if (i >= 0) {
        ++kept.digits[i];
        return;
    }
    // The carry ran out of the first digit: the single digit 1, one place up.
    kept.digits[0] = '1';
    kept.count = 1;
    ++kept.exponent;
}

// Writes the kept digits at their places, from the highest place needed down
// to 10^-decimals; places without a kept digit print "0".
std::size_t WriteFixed(const KeptDigits& kept, int decimals, char* out) noexcept {
    auto digit_at = [&](int place) {
        int index = kept.exponent - place;
        return index >= 0 && index < kept.count ? kept.digits[index] : '0';
    };
    std::size_t length = 0;
    for (int place = kept.exponent > 0 ? kept.exponent : 0; place >= 0; --place) out[length++] = digit_at(place);
    if (decimals > 0) {
        out[length++] = '.';
        for (int place = -1; place >= -decimals; --place) out[length++] = digit_at(place);
    }
    return length;
}

// Whether the first length characters hold a point; searched from the end,
// where the point of a fixed-notation text is near.
bool HasPoint(const char* chars, std::size_t length) noexcept {
    while (length > 0) {
        if (chars[--length] == '.') return true;
    }
    return false;
}

// Writes the count lowest decimal digits of value, with leading zeros.
void WriteDigits(std::uint64_t value, int count, char* out) noexcept {
    for (; count >= 2; count -= 2) {
        std::memcpy(out + count - 2, &kDigitPairs[2 * (value % 100)], 2);
        value /= 100;
    }
    if (count == 1) out[0] = static_cast<char>('0' + value % 10);
}

// 10^0 to 10^19, all the powers of ten below 2^64.
constexpr auto kPowersOfTen64 = [] {
    std::array<std::uint64_t, 20> powers{};
    for (std::size_t i = 0; i < powers.size(); ++i) powers[i] = static_cast<std::uint64_t>(kPowersOfTen[i]);
    return powers;
}();

// The digits of value, 1 for 0: log10(2) is about 1233 / 4096, so t below
// is the count or one less.
int DigitCount(std::uint64_t value) noexcept {
    std::uint64_t nonzero = value | 1;
    int t = (BitLength(nonzero) * 1233) >> 12;
    return t + (nonzero >= kPowersOfTen64[t] ? 1 : 0);
}

// The display text of a magnitude below 10^11, the values that results
// mostly have.  The rules round once, half up, at the 8th decimal or at the
// 11th significant digit, whichever comes first, and look at the single
// digit after it, which for such a value is always among the 12 leading
// digits they start from.  So the printed digits are P = floor(|v| * 10^m +
// 1/2) with m = 8 below 1000 and m = 10 - E from there, E being the decimal
// exponent of |v|; P is made exactly from the significand with one 128-bit
// product.  The text is P with m decimals, trimmed.  False for a larger
// value, which the general writer takes.  The value is not zero.
constexpr int kDisplayDecimals = 8;
constexpr int kShortDisplayLimit = 11;  // 10^11
constexpr int kFullDecimalsLimit = 3;   // 10^3

// The magnitude keys of 10^3 to 10^11, which are Real6 values exactly.
constexpr std::array<std::uint64_t, kShortDisplayLimit - kFullDecimalsLimit + 1> kPowerOfTenKeys = [] {
    std::array<std::uint64_t, kShortDisplayLimit - kFullDecimalsLimit + 1> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = MagnitudeKey(RoundWord(false, static_cast<std::uint64_t>(kPowersOfTen[kFullDecimalsLimit + i]), 0));
    }
    return keys;
}();

// The printed digits P of a value with a fraction, split at the point.
struct PrintedDigits {
    std::uint64_t integer;
    std::uint64_t fraction;
    int decimals;  // the digits of the fraction, leading zeros included
};

// value / 10^exponent for an exponent of 0 to 7, each divisor a constant,
// which spares the division instruction.
std::uint64_t DividedByPowerOfTen(std::uint64_t value, int exponent) noexcept {
    switch (exponent) {
        case 0: return value;
        case 1: return value / kPowersOfTen64[1];
        case 2: return value / kPowersOfTen64[2];
        case 3: return value / kPowersOfTen64[3];
        case 4: return value / kPowersOfTen64[4];
        case 5: return value / kPowersOfTen64[5];
        case 6: return value / kPowersOfTen64[6];
        default: return value / kPowersOfTen64[7];
    }
}

PrintedDigits PrintedDigitsOf(RealWord word, std::uint64_t key, int places) noexcept {
    int decimals = kDisplayDecimals;
    if (key >= kPowerOfTenKeys.front()) {
        int exponent = kFullDecimalsLimit;
        while (key >= kPowerOfTenKeys[exponent + 1 - kFullDecimalsLimit]) ++exponent;
        decimals = kMaxPrintedDigits - 1 - exponent;
    }
    // From 2^68 on, P is zero, since significand * 10^8 is below 2^67.
    std::uint64_t printed = 0;
    if (places < 68) {
        uint128 scaled = static_cast<uint128>(Significand(word)) * kPowersOfTen64[decimals];
        printed = static_cast<std::uint64_t>((scaled + (uint128{1} << (places - 1))) >> places);
    }
    // Below 1000, the usual case, the unit is the one constant.
    constexpr std::uint64_t kFullUnit = kPowersOfTen64[kDisplayDecimals];
    std::uint64_t unit = kPowersOfTen64[decimals];
    std::uint64_t integer = decimals == kDisplayDecimals ? printed / kFullUnit : DividedByPowerOfTen(printed, decimals);
    return PrintedDigits{integer, printed - integer * unit, decimals};
}

bool WriteShortDisplay(RealWord word, ShortText& text) noexcept {
    std::uint64_t key = MagnitudeKey(word);
    if (key >= kPowerOfTenKeys.back()) return false;
    // |v| = significand / 2^places, places > 2 below 10^11.  An integer, with
    // no bit below the point, prints as itself.
    int places = -BinaryExponent(word);
    std::uint64_t significand = Significand(word);
    bool is_integer = places < kSignificandBits && (significand & ((std::uint64_t{1} << places) - 1)) == 0;
    PrintedDigits digits = is_integer ? PrintedDigits{significand >> places, 0, 0} : PrintedDigitsOf(word, key, places);
    std::uint64_t integer = digits.integer;
    std::uint64_t fraction = digits.fraction;
    int decimals = digits.decimals;
    std::size_t length = 0;
    if (SignBitSet(word)) text.chars[length++] = '-';
    int integer_digits = DigitCount(integer);
    WriteDigits(integer, integer_digits, text.chars + length);
    length += static_cast<std::size_t>(integer_digits);
    if (fraction != 0) {
        // Trailing zeros of the fraction, at most 7 of its 8 digits, are
        // trimmed before it is written.
        for (int zeros : {4, 2, 1}) {
            std::uint64_t unit = kPowersOfTen64[zeros];
            if (fraction % unit == 0) {
                fraction /= unit;
                decimals -= zeros;
            }
        }
        text.chars[length++] = '.';
        WriteDigits(fraction, decimals, text.chars + length);
        length += static_cast<std::size_t>(decimals);
    }
    text.chars[length] = '\0';
    text.length = static_cast<std::uint8_t>(length);
    return true;
}

}  // namespace

void RealToText(Real6 value, int decimals, ShortText& text) noexcept {
    if (decimals < 0) decimals = 0;
    if (decimals > kMaxDecimals) decimals = kMaxDecimals;
    KeptDigits kept;
    kept.count = 0;
    kept.exponent = 0;
    if (!IsZero(value)) KeepDigits(LeadingDecimalDigits(value), decimals, kept);
    std::size_t length = 0;
    // The sign bit alone decides the "-", also for a value that prints as zero.
    if (SignBitSet(value)) text.chars[length++] = '-';
    length += WriteFixed(kept, decimals, text.chars + length);
    text.chars[length] = '\0';
    text.length = static_cast<std::uint8_t>(length);
}

void TrimRealText(ShortText& text) noexcept {
    std::size_t end = text.length;
    while (end > 0 && text.chars[end - 1] == '0') --end;
    if (end > 0 && text.chars[end - 1] == '.') {
        --end;
    } else if (end == text.length || !HasPoint(text.chars, end)) {
        // Nothing to remove, or zeros of an integer without a point.
        return;
    }
    text.length = static_cast<std::uint8_t>(end);
    text.chars[end] = '\0';
}

void RealToDisplayText(RealWord value, ShortText& text) noexcept {
    if (IsZero(value)) {
        // "0.00000000" trimmed, with the sign bit's "-".
        base::Assign(text, SignBitSet(value) ? "-0" : "0");
        return;
    }
    if (WriteShortDisplay(value, text)) return;
    RealToText(RealOf(value), kDisplayDecimals, text);
    TrimRealText(text);
}

void RealToDisplayText(Real6 value, ShortText& text) noexcept { RealToDisplayText(WordOf(value), text); }

}  // namespace rivevare::real
