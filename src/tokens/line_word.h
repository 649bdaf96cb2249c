// A short word of a line as two 64-bit words of its bytes, loaded without a
// loop and without reading past the line's terminator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "state/word_classes.h"

namespace rivevare::tokens {

// The bytes of a word, first in the low byte of head, zero after the word.
struct LineWord {
    std::uint64_t head;
    std::uint64_t tail;
};

// For each length from 0 to 16, the bits of a word of that length.
struct WordMasks {
    LineWord of_length[17];
};
inline constexpr WordMasks kWordMasks = [] {
    WordMasks masks{};
    constexpr std::uint64_t kAll = ~std::uint64_t{0};
    for (std::size_t length = 1; length <= 16; ++length) {
        masks.of_length[length].head = length >= 8 ? kAll : kAll >> (64 - 8 * length);
        masks.of_length[length].tail = length > 8 ? kAll >> (8 * (16 - length)) : 0;
    }
    return masks;
}();

// The length characters (1 to 16) at start of a line of line_length
// characters.  Where the line and its terminator reach 16 bytes from start,
// the 16 bytes are loaded at once and the bytes after the word masked off;
// else the word's own bytes are loaded in overlapping words.
inline LineWord LoadLineWord(const char* line, std::size_t line_length, std::size_t start,
                             std::size_t length) noexcept {
    constexpr std::size_t kWindow = 16;
    LineWord word;
    if (start + kWindow > line_length + 1) {
        state::WordKey::LoadBytes(line + start, length, word.head, word.tail);
        return word;
    }
    std::memcpy(&word, line + start, kWindow);
    word.head &= kWordMasks.of_length[length].head;
    word.tail &= kWordMasks.of_length[length].tail;
    return word;
}

}  // namespace rivevare::tokens
