// Character services of the Windows-1252 character set: upper-casing and the
// letter and digit classes, as 256-entry tables.  No locale is consulted.
#pragma once

#include <cstddef>

namespace rivevare::base {

extern const unsigned char kAnsiUpper[256];

constexpr unsigned char kClassLetter = 1;
constexpr unsigned char kClassDigit = 2;    // 0-9 and the superscripts one, two and three
constexpr unsigned char kClassDecimal = 4;  // 0-9 alone, the digits of numbers

// Classes of every Windows-1252 character: 1 letter, 2 digit (0-9 and the
// superscripts one, two and three), 4 decimal digit (0-9).
inline constexpr unsigned char kAnsiClass[256] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0x
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 1x
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 2x
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 0, 0, 0, 0, 0, 0,  // 3x
    0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 4x
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0,  // 5x
    0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 6x
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0,  // 7x
    0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0,  // 8x
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1,  // 9x
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,  // Ax
    0, 0, 2, 2, 0, 1, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0,  // Bx
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // Cx
    1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1,  // Dx
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // Ex
    1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1,  // Fx
};

inline char AnsiUpper(char c) noexcept {
    return static_cast<char>(kAnsiUpper[static_cast<unsigned char>(c)]);
}

constexpr bool IsCharAlpha(char c) noexcept {
    return (kAnsiClass[static_cast<unsigned char>(c)] & kClassLetter) != 0;
}

constexpr bool IsCharAlphaNumeric(char c) noexcept {
    return (kAnsiClass[static_cast<unsigned char>(c)] & (kClassLetter | kClassDigit)) != 0;
}

// 0 to 9, the digits that numbers are written with.
constexpr bool IsDecimalDigit(char c) noexcept {
    return (kAnsiClass[static_cast<unsigned char>(c)] & kClassDecimal) != 0;
}

// A character of a keyword's or an identifier's name: a letter, a digit or
// the underscore.
constexpr bool IsNameChar(char c) noexcept { return c == '_' || IsCharAlphaNumeric(c); }

// Upper-cases length characters of text in place.
void AnsiUpperBuff(char* text, std::size_t length) noexcept;

}  // namespace rivevare::base
