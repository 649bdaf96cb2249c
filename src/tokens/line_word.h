// A short word of a line as two 64-bit words of its bytes, loaded without a
// loop and without reading past the line's terminator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "state/word_classes.h"

namespace rivevare::tokens {

// The bytes of a word, first in the low byte of head, zero after the word.
struct LineWord {
    std::uint64_t head;
    std::uint64_t tail;
};

// The length of a line, as strnlen(line, limit) gives it, without a call.
// Aligned blocks of 16 bytes are compared with zero at once; an aligned load
// never reaches into another page, so the bytes that the first and the last
// block hold before the line or past its terminator are always readable, but
// they lie outside the line's object, which the sanitizers would report.
__attribute__((no_sanitize("address", "thread"))) inline std::size_t LineLength(const char* line,
                                                                                 std::size_t limit) noexcept {
#if defined(__SSE2__)
    constexpr std::size_t kBlock = 16;
    auto address = reinterpret_cast<std::uintptr_t>(line);
    std::size_t skipped = address % kBlock;
    const auto* block = reinterpret_cast<const __m128i*>(address - skipped);
    const __m128i zero = _mm_setzero_si128();
    unsigned zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(block), zero))) >> skipped;
    std::size_t length = 0;
    for (std::size_t past_block = kBlock - skipped; zeros == 0; past_block += kBlock) {
        length = past_block;
        if (length >= limit) return limit;
        zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(++block), zero)));
    }
    length += static_cast<std::size_t>(__builtin_ctz(zeros));
    return length < limit ? length : limit;
#else
    return strnlen(line, limit);
#endif
}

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
