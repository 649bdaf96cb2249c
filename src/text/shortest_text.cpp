// Reals as the shortest text that reads back to the same Real6.
#include <charconv>
#include <cmath>
#include <cstdint>

#include "text/decimal_scaling.h"
#include "text/number_text.h"
#include "text/real6_word.h"
#include "text/short_text.h"

namespace rivevare {
namespace text {
namespace {

// Every Real6 is a double exactly, and 17 significant digits tell any two
// doubles apart, so they surely tell two Real6 values apart too.
constexpr int kMostDigits = 17;
// Fixed notation for decimal exponents from -6 to 20, as most languages
// print their numbers; an exponent outside them is written.
constexpr int kLowestFixedExponent = -6;
constexpr int kHighestFixedExponent = 20;

// A magnitude as decimal digits d1 d2 ... dn, the value d1.d2...dn * 10^exponent.
struct DecimalDigits {
    char digits[kMostDigits];
    int count;
    int exponent;
};

// The magnitude rounded to count significant digits: std::to_chars rounds
// the exact value once and consults no locale.
DecimalDigits RoundedDigits(double magnitude, int count) noexcept {
    char buffer[32];
    std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, count - 1);
    DecimalDigits decimal{};
    const char* next = buffer;
    for (; next != written.ptr && *next != 'e'; ++next) {
        if (*next != '.') decimal.digits[decimal.count++] = *next;
    }
    std::from_chars(next + (next[1] == '+' ? 2 : 1), written.ptr, decimal.exponent);
    return decimal;
}

// Whether the digits read back as value, as a real text is read.
bool ReadsBack(const DecimalDigits& decimal, RealWord value) noexcept {
    std::uint64_t significand = 0;
    for (int i = 0; i < decimal.count; ++i) {
        significand = significand * 10 + static_cast<unsigned>(decimal.digits[i] - '0');
    }
    Real6 read;
    int scale = decimal.exponent - (decimal.count - 1);
    return ScaleDecimal(SignBitSet(value), significand, scale, read) && WordOf(read).bits == value.bits;
}

std::size_t WriteZeros(int count, char* out) noexcept {
    for (int i = 0; i < count; ++i) out[i] = '0';
    return static_cast<std::size_t>(count > 0 ? count : 0);
}

std::size_t WriteFixed(const DecimalDigits& decimal, char* out) noexcept {
    std::size_t length = 0;
    int integer_digits = decimal.exponent + 1;
    if (integer_digits <= 0) {
        out[length++] = '0';
        out[length++] = '.';
        length += WriteZeros(-integer_digits, out + length);
        for (int i = 0; i < decimal.count; ++i) out[length++] = decimal.digits[i];
        return length;
    }
    for (int i = 0; i < decimal.count; ++i) {
        if (i == integer_digits) out[length++] = '.';
        out[length++] = decimal.digits[i];
    }
    length += WriteZeros(integer_digits - decimal.count, out + length);
    return length;
}

std::size_t WriteWithExponent(const DecimalDigits& decimal, char* out) noexcept {
    std::size_t length = 0;
    out[length++] = decimal.digits[0];
    if (decimal.count > 1) out[length++] = '.';
    for (int i = 1; i < decimal.count; ++i) out[length++] = decimal.digits[i];
    out[length++] = 'E';
    std::to_chars_result written = std::to_chars(out + length, out + length + 4, decimal.exponent);
    return static_cast<std::size_t>(written.ptr - out);
}

}  // namespace
}  // namespace text

void RealToShortestText(text::RealWord value, ShortText& text) noexcept {
    if (IsZero(value)) {
        Assign(text, text::SignBitSet(value) ? "-0" : "0");
        return;
    }
    double magnitude = std::fabs(text::ToDouble(value));
    text::DecimalDigits decimal{};
    for (int count = 1; count <= text::kMostDigits; ++count) {
        decimal = text::RoundedDigits(magnitude, count);
        if (text::ReadsBack(decimal, value)) break;
    }
    std::size_t length = 0;
    if (text::SignBitSet(value)) text.chars[length++] = '-';
    char* out = text.chars + length;
    bool fixed = decimal.exponent >= text::kLowestFixedExponent && decimal.exponent <= text::kHighestFixedExponent;
    length += fixed ? text::WriteFixed(decimal, out) : text::WriteWithExponent(decimal, out);
    text.chars[length] = '\0';
    text.length = static_cast<std::uint8_t>(length);
}

}  // namespace rivevare
