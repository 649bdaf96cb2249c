// A short word of a line as two 64-bit words of its bytes, loaded without a
// loop and without reading past the line's terminator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/short_text.h"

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

// The 16 bytes from start of a line whose readable bytes (its characters
// and terminator) end before start + 16, taken from the window that ends
// there, or from a zeroed copy of a line shorter than the window.
inline LineWord ShiftedWindow(const char* line, std::size_t readable, std::size_t start) noexcept {
    __extension__ using Bytes16 = unsigned __int128;
    constexpr std::size_t kWindow = sizeof(Bytes16);
    Bytes16 window;
    std::size_t offset;
    if (readable >= kWindow) {
        std::memcpy(&window, line + readable - kWindow, kWindow);
        offset = start - (readable - kWindow);
    } else {
        char copy[kWindow] = {};
        base::detail::MoveBytes(copy, line, readable);
        std::memcpy(&window, copy, kWindow);
        offset = start;
    }
    window >>= 8 * offset;
    return LineWord{static_cast<std::uint64_t>(window), static_cast<std::uint64_t>(window >> 64)};
}

// The length characters (1 to 16) at start of a line of line_length
// characters.  The 16 bytes are loaded in one window that starts at the word
// where the line and its terminator reach that far, else ends at the
// terminator; a line shorter than the window is copied into a zeroed one
// first.  Only a window that does not start at the word is shifted; the
// bytes after the word are masked off in both words.
inline LineWord LoadLineWord(const char* line, std::size_t line_length, std::size_t start,
                             std::size_t length) noexcept {
    constexpr std::size_t kWindow = 16;
    std::size_t readable = line_length + 1;
    LineWord word;
    if (start + kWindow <= readable) {
        std::memcpy(&word, line + start, kWindow);
    } else {
        word = ShiftedWindow(line, readable, start);
    }
    word.head &= kWordMasks.of_length[length].head;
    word.tail &= kWordMasks.of_length[length].tail;
    return word;
}

}  // namespace rivevare::tokens
