// Character services of the Windows-1252 character set: upper-casing and the
// letter and digit classes, as 256-entry tables.  No locale is consulted.
#pragma once

#include <cstddef>

namespace rivevare::base {

extern const unsigned char kAnsiUpper[256];
extern const unsigned char kAnsiClass[256];

constexpr unsigned char kClassLetter = 1;
constexpr unsigned char kClassDigit = 2;    // 0-9 and the superscripts one, two and three
constexpr unsigned char kClassDecimal = 4;  // 0-9 alone, the digits of numbers

inline char AnsiUpper(char c) noexcept {
    return static_cast<char>(kAnsiUpper[static_cast<unsigned char>(c)]);
}

inline bool IsCharAlpha(char c) noexcept {
    return (kAnsiClass[static_cast<unsigned char>(c)] & kClassLetter) != 0;
}

inline bool IsCharAlphaNumeric(char c) noexcept {
    return (kAnsiClass[static_cast<unsigned char>(c)] & (kClassLetter | kClassDigit)) != 0;
}

// 0 to 9, the digits that numbers are written with.
inline bool IsDecimalDigit(char c) noexcept {
    return (kAnsiClass[static_cast<unsigned char>(c)] & kClassDecimal) != 0;
}

// A character of a keyword's or an identifier's name: a letter, a digit or
// the underscore.
inline bool IsNameChar(char c) noexcept { return c == '_' || IsCharAlphaNumeric(c); }

// Upper-cases length characters of text in place.
void AnsiUpperBuff(char* text, std::size_t length) noexcept;

}  // namespace rivevare::base
