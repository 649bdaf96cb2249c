// The length of a host's line, measured in line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rivevare::base {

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

}  // namespace rivevare::base
