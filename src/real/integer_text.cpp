// Integer texts: the decimal and "$" hexadecimal reader, and decimal writing.
#include <limits>

#include "base/ansi.h"
#include "real/integer_reader.h"
#include "real/number_text.h"

namespace rivevare::real {
namespace {

// A value that reaches 2^28 takes no further digit, which keeps every
// hexadecimal text to eight significant digits and a decimal one in 64 bits.
constexpr std::uint32_t kDigitLimit = std::uint32_t{1} << 28;

int HexDigitValue(char c) noexcept {
    if (base::IsDecimalDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads hexadecimal digits from start to the end of text; 0 or a position.
std::size_t ReadHexDigits(std::string_view text, std::size_t start, std::uint32_t& pattern) noexcept {
    pattern = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        int digit = HexDigitValue(text[i]);
        if (digit < 0 || pattern >= kDigitLimit) return i + 1;
        pattern = pattern * 16 + static_cast<std::uint32_t>(digit);
    }
    return 0;
}

// Reads decimal digits from start to the end of text; 0 or a position.
std::size_t ReadDecimalDigits(std::string_view text, std::size_t start, std::int64_t& magnitude) noexcept {
    magnitude = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (!base::IsDecimalDigit(text[i]) || magnitude >= kDigitLimit) return i + 1;
        magnitude = magnitude * 10 + (text[i] - '0');
    }
    return 0;
}

}  // namespace

std::size_t ReadIntegerBody(std::string_view text, std::size_t start, std::int32_t& value) noexcept {
    std::size_t end = text.size();
    std::size_t i = start;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == end) return end + 1;
    if (text[i] == '$') {
        ++i;
        if (i == end) return end + 1;
        std::uint32_t pattern = 0;
        if (std::size_t failure = ReadHexDigits(text, i, pattern); failure != 0) return failure;
        // A "-" negates the pattern in two's complement: "-$80000000" stays the lowest value.
        value = static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
        return 0;
    }
    std::int64_t magnitude = 0;
    if (std::size_t failure = ReadDecimalDigits(text, i, magnitude); failure != 0) return failure;
    std::int64_t result = negative ? -magnitude : magnitude;
    if (result < std::numeric_limits<std::int32_t>::min() || result > std::numeric_limits<std::int32_t>::max()) {
        return end + 1;
    }
    value = static_cast<std::int32_t>(result);
    return 0;
}


std::int16_t TextToInteger(std::string_view text, std::int32_t& value) noexcept {
    value = 0;
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return PositionResult(text.size() + 1);
    std::int32_t read = 0;
    std::size_t failure = ReadIntegerBody(text, start, read);
    if (failure == 0) value = read;
    return PositionResult(failure);
}

void IntegerToText(std::int32_t value, ShortText& text) noexcept {
    char digits[10];
    int count = 0;
    auto magnitude = static_cast<std::uint32_t>(value);
    if (value < 0) magnitude = 0u - magnitude;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::size_t length = 0;
    if (value < 0) text.chars[length++] = '-';
    while (count > 0) text.chars[length++] = digits[--count];
    text.chars[length] = '\0';
    text.length = static_cast<std::uint8_t>(length);
}

}  // namespace rivevare::real
