// Reals in fixed notation, from the exact leading digits of the value.
#include <string_view>

#include "frame/limits.h"
#include "text/decimal_scaling.h"
#include "text/number_text.h"
#include "text/real6_parts.h"

namespace rivevare {
namespace text {
namespace {

constexpr int kMaxDecimals = 11;
// No more than 11 significant digits are printed, rounded from the 12th.
constexpr int kMaxPrintedDigits = kLeadingDigitCount - 1;

constexpr std::uint64_t PowerOfTen64(int n) noexcept { return static_cast<std::uint64_t>(kPowersOfTen[n]); }

// The digits that reach the last decimal place, rounded half up: a count of
// them, their value, and the decimal exponent of the first.  A zero count
// prints as zero.
struct KeptDigits {
    std::uint64_t value;
    int count;
    int exponent;
};

KeptDigits KeepDigits(LeadingDigits leading, int decimals) noexcept {
    int count = decimals + leading.exponent + 1;
    if (count < 0) return KeptDigits{0, 0, leading.exponent};
    if (count > kMaxPrintedDigits) count = kMaxPrintedDigits;
    std::uint64_t dropped_unit = PowerOfTen64(kLeadingDigitCount - 1 - count);
    std::uint64_t value = leading.digits / (dropped_unit * 10);
    bool round_up = leading.digits / dropped_unit % 10 >= 5;
    if (!round_up) return KeptDigits{value, count, leading.exponent};
    // A carry out of the first digit leaves the single digit 1, one place up.
    if (++value == PowerOfTen64(count)) return KeptDigits{1, 1, leading.exponent + 1};
    return KeptDigits{value, count, leading.exponent};
}

// Writes the kept digits at their places, from the highest place needed down
// to 10^-decimals; places without a kept digit print "0".
std::size_t WriteFixed(const KeptDigits& kept, int decimals, char* out) noexcept {
    char digits[kMaxPrintedDigits];
    std::uint64_t rest = kept.value;
    for (int i = kept.count - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    auto digit_at = [&](int place) {
        int index = kept.exponent - place;
        return index >= 0 && index < kept.count ? digits[index] : '0';
    };
    std::size_t length = 0;
    for (int place = kept.exponent > 0 ? kept.exponent : 0; place >= 0; --place) out[length++] = digit_at(place);
    if (decimals > 0) {
        out[length++] = '.';
        for (int place = -1; place >= -decimals; --place) out[length++] = digit_at(place);
    }
    return length;
}

}  // namespace
}  // namespace text

void RealToText(Real6 value, int decimals, ShortText& text) noexcept {
    if (decimals < 0) decimals = 0;
    if (decimals > text::kMaxDecimals) decimals = text::kMaxDecimals;
    text::KeptDigits kept{0, 0, 0};
    if (!IsZero(value)) kept = text::KeepDigits(text::LeadingDecimalDigits(value), decimals);
    std::size_t length = 0;
    // The sign bit alone decides the "-", also for a value that prints as zero.
    if (text::SignBitSet(value)) text.chars[length++] = '-';
    length += text::WriteFixed(kept, decimals, text.chars + length);
    text.chars[length] = '\0';
    text.length = static_cast<std::uint8_t>(length);
}

void TrimRealText(ShortText& text) noexcept {
    std::string_view view(text.chars, text.length);
    if (view.find('.') == std::string_view::npos) return;
    std::size_t length = view.find_last_not_of('0') + 1;
    if (text.chars[length - 1] == '.') --length;
    text.length = static_cast<std::uint8_t>(length);
    if (length < kMaxShortText) text.chars[length] = '\0';
}

void RealToDisplayText(Real6 value, ShortText& text) noexcept {
    RealToText(value, 8, text);
    TrimRealText(text);
}

}  // namespace rivevare
