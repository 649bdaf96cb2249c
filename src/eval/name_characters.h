// How an identifier takes each character: upper-cased by the ASCII rule when
// that makes a character of a name, else 0 (which is none).  Made once from
// the platform's classes when compiling, to take a name in one load a
// character.
#pragma once

#include <array>
#include <string_view>

#include "base/ansi.h"

namespace rivevare::eval {

using NameCharacters = std::array<char, 256>;

constexpr char AsciiUpper(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline constexpr NameCharacters kNameCharacters = [] {
    NameCharacters characters{};
    for (unsigned code = 1; code < characters.size(); ++code) {
        char upper = AsciiUpper(static_cast<char>(code));
        if (base::IsNameChar(upper)) characters[code] = upper;
    }
    return characters;
}();

// The name's characters upper-cased into copy, which has room for them.
inline std::string_view UpperName(std::string_view name, char* copy) noexcept {
    const NameCharacters& characters = kNameCharacters;
    for (std::size_t i = 0; i < name.size(); ++i) copy[i] = characters[static_cast<unsigned char>(name[i])];
    return std::string_view(copy, name.size());
}

}  // namespace rivevare::eval
