// Real texts: sign, digits with an optional point, an optional exponent.
#include "base/ansi.h"
#include "real/decimal_scaling.h"
#include "real/integer_reader.h"
#include "real/number_text.h"
#include "real/real6_decimal.h"
#include "real/real6_word.h"

namespace rivevare::real {
namespace {

constexpr std::int32_t kMaxExponent = 63;

// The digits read so far as one whole number: in 64 bits while they surely
// fit, then in 128 bits with the range checked at every digit.
class SignificandReader {
public:
    // Appends a digit; false when the significand would round above the
    // largest Real6.
    bool Take(char c) noexcept {
        auto digit = static_cast<unsigned>(c - '0');
        if (narrow_ < kNarrowLimit) {
            narrow_ = narrow_ * 10 + digit;
            return true;
        }
        return TakeWide(digit);
    }

    uint128 Value() const noexcept { return narrow_ != kWide ? narrow_ : wide_; }

private:
    // Below it a digit more still fits 64 bits.
    static constexpr std::uint64_t kNarrowLimit = 1'000'000'000'000'000'000u;
    // The narrow value once the wide one has taken over; no digits reach it.
    static constexpr std::uint64_t kWide = ~std::uint64_t{0};
    // Up to here the wide value takes any digit without leaving the range.
    static constexpr uint128 kSafeWide = (kMaxDecimalSignificand - 9) / 10;

    bool TakeWide(unsigned digit) noexcept {
        if (narrow_ != kWide) {
            wide_ = narrow_;
            narrow_ = kWide;
        }
        if (wide_ > kSafeWide && wide_ > (kMaxDecimalSignificand - digit) / 10) return false;
        wide_ = wide_ * 10 + digit;
        return true;
    }

    std::uint64_t narrow_ = 0;
    uint128 wide_ = 0;
};

// Reads a real text into value; 0 or the position of the first failure met
// in reading order, with value left zero.
std::size_t ReadReal(std::string_view text, Real6& value) noexcept {
    std::size_t end = text.size();
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return end + 1;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    SignificandReader significand;
    std::size_t integer_start = i;
    for (; i < end && base::IsDecimalDigit(text[i]); ++i) {
        if (!significand.Take(text[i])) return i + 2;
    }
    if (i == integer_start && (i == end || text[i] != '.')) return i + 1;
    std::size_t fraction_digits = 0;
    if (i < end && text[i] == '.') {
        std::size_t fraction_start = ++i;
        for (; i < end && base::IsDecimalDigit(text[i]); ++i) {
            if (!significand.Take(text[i])) return i + 2;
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
    return ScaleDecimal(negative, significand.Value(), static_cast<int>(scale), value) ? 0 : end + 1;
}

// The short texts that scripts mostly write: an optional sign, then a short
// decimal (real/real6_decimal.h) and nothing else.  Any other text is left
// to ReadReal; one longer than a sign, a point and 18 digits is so without
// a look.
constexpr std::size_t kLongestShortText = 2 + kShortDigits;

bool ReadShortText(std::string_view text, RealWord& word) noexcept {
    if (text.size() > kLongestShortText) return false;
    const char* next = text.data();
    const char* end = next + text.size();
    bool negative = next != end && *next == '-';
    if (next != end && (*next == '-' || *next == '+')) ++next;
    ShortDecimal decimal = ScanShortDecimal(next, end);
    if (decimal.end == nullptr || decimal.end != end) return false;
    RealWord value = ShortDecimalValue(decimal.significand, decimal.places);
    word = negative ? Negate(value) : value;
    return true;
}

}  // namespace


std::int16_t TextToReal(std::string_view text, Real6& value) noexcept {
    if (RealWord word; ReadShortText(text, word)) {
        value = RealOf(word);
        return 0;
    }
    value = kRealZero;
    return PositionResult(ReadReal(text, value));
}

bool ParseReal(std::string_view text, Real6& value) noexcept { return TextToReal(text, value) == 0; }

bool ParseReal(std::string_view text, RealWord& word) noexcept {
    Real6 value = kRealZero;
    bool read = ReadReal(text, value) == 0;
    word = WordOf(value);
    return read;
}

}  // namespace rivevare::real
