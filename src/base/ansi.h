// Character services of the Windows-1252 character set: upper-casing and the
// letter and digit classes, as 256-entry tables.  No locale is consulted.
#pragma once

#include <cstddef>

namespace rivevare::base {

extern const unsigned char kAnsiUpper[256];
extern const unsigned char kAnsiClass[256];

constexpr unsigned char kClassLetter = 1;
constexpr unsigned char kClassDigit = 2;

inline char AnsiUpper(char c) noexcept {
    return static_cast<char>(kAnsiUpper[static_cast<unsigned char>(c)]);
}

inline bool IsCharAlpha(char c) noexcept {
    return (kAnsiClass[static_cast<unsigned char>(c)] & kClassLetter) != 0;
}

inline bool IsCharAlphaNumeric(char c) noexcept {
    return (kAnsiClass[static_cast<unsigned char>(c)] & (kClassLetter | kClassDigit)) != 0;
}

// Upper-cases length characters of text in place.
void AnsiUpperBuff(char* text, std::size_t length) noexcept;

}  // namespace rivevare::base
