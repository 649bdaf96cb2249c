// Reals in fixed notation, from the exact leading digits of the value.
#include <array>
#include <cstring>

#include "text/decimal_scaling.h"
#include "text/number_text.h"
#include "text/real6_parts.h"

namespace rivevare {
namespace text {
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

}  // namespace
}  // namespace text

void RealToText(Real6 value, int decimals, ShortText& text) noexcept {
    if (decimals < 0) decimals = 0;
    if (decimals > text::kMaxDecimals) decimals = text::kMaxDecimals;
    text::KeptDigits kept;
    kept.count = 0;
    kept.exponent = 0;
    if (!IsZero(value)) text::KeepDigits(text::LeadingDecimalDigits(value), decimals, kept);
    std::size_t length = 0;
    // The sign bit alone decides the "-", also for a value that prints as zero.
    if (text::SignBitSet(value)) text.chars[length++] = '-';
    length += text::WriteFixed(kept, decimals, text.chars + length);
    text.chars[length] = '\0';
    text.length = static_cast<std::uint8_t>(length);
}

void TrimRealText(ShortText& text) noexcept {
    std::size_t end = text.length;
    while (end > 0 && text.chars[end - 1] == '0') --end;
    if (end > 0 && text.chars[end - 1] == '.') {
        --end;
    } else if (end == text.length || !text::HasPoint(text.chars, end)) {
        // Nothing to remove, or zeros of an integer without a point.
        return;
    }
    text.length = static_cast<std::uint8_t>(end);
    text.chars[end] = '\0';
}

void RealToDisplayText(Real6 value, ShortText& text) noexcept {
    RealToText(value, 8, text);
    TrimRealText(text);
}

}  // namespace rivevare
