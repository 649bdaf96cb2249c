// Real texts: sign, digits with an optional point, an optional exponent.
#include "text/decimal_scaling.h"
#include "text/integer_reader.h"
#include "text/number_text.h"

namespace rivevare {
namespace text {
namespace {

constexpr std::int32_t kMaxExponent = 63;
// Up to here a significand takes any digit without leaving the range.
constexpr uint128 kSafeSignificand = (kMaxDecimalSignificand - 9) / 10;

// Appends a digit to the significand; false when the result would round
// above the largest Real6.
bool TakeDigit(uint128& significand, char c) noexcept {
    unsigned digit = static_cast<unsigned>(c - '0');
    if (significand > kSafeSignificand && significand > (kMaxDecimalSignificand - digit) / 10) return false;
    significand = significand * 10 + digit;
    return true;
}

// Reads a real text into value; 0 or the position of the first failure met
// in reading order.
std::size_t ReadReal(std::string_view text, Real6& value) noexcept {
    std::size_t end = text.size();
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return end + 1;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    uint128 significand = 0;
    std::size_t integer_start = i;
    for (; i < end && IsDecimalDigit(text[i]); ++i) {
        if (!TakeDigit(significand, text[i])) return i + 2;
    }
    if (i == integer_start && (i == end || text[i] != '.')) return i + 1;
    std::size_t fraction_digits = 0;
    if (i < end && text[i] == '.') {
        std::size_t fraction_start = ++i;
        for (; i < end && IsDecimalDigit(text[i]); ++i) {
            if (!TakeDigit(significand, text[i])) return i + 2;
        }
        fraction_digits = i - fraction_start;
    }
    std::int32_t exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        // The exponent runs to the end of the text.
        if (std::size_t failure = ReadIntegerBody(text, i + 1, exponent); failure != 0) return failure;
        if (exponent < -kMaxExponent || exponent > kMaxExponent) return end + 1;
        i = end;
    }
    if (i < end) return i + 1;
    std::int64_t scale = exponent - static_cast<std::int64_t>(fraction_digits);
    if (scale < kMinDecimalScale || scale > kMaxDecimalScale) return end + 1;
    RealResult result = ScaleDecimal(negative, significand, static_cast<int>(scale));
    if (result.overflow) return end + 1;
    value = result.value;
    return 0;
}

}  // namespace
}  // namespace text

std::int16_t TextToReal(std::string_view text, Real6& value) noexcept {
    value = kRealZero;
    return text::PositionResult(text::ReadReal(text, value));
}

bool ParseReal(std::string_view text, Real6& value) noexcept { return TextToReal(text, value) == 0; }

}  // namespace rivevare
