// Helpers for the length-prefixed texts of the interface and the 16-character
// names of the records.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/limits.h"
#include "rivevare/rivevare.h"

namespace rivevare::base {

// A NUL-terminated text handed in by the host; NULL is the empty text.
inline std::string_view CText(const char* text) noexcept {
    return text != nullptr ? std::string_view(text) : std::string_view();
}

inline std::string_view View(const ShortText& text) noexcept {
    return std::string_view(text.chars, text.length);
}

namespace detail {

// memmove for n bytes: a text of 16 or fewer, as most results are, in two
// loads and two stores that may overlap, without a call.  Both loads come
// before the stores, so from and to may overlap too.  GCC's bounds warning
// takes the branches for 4 bytes and more as reachable for a literal of 2
// when sanitizers keep it from pruning them; they are not.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
inline void MoveBytes(char* to, const char* from, std::size_t n) noexcept {
    auto move_pair = [to, from, n](auto word) {
        decltype(word) first;
        decltype(word) last;
        std::memcpy(&first, from, sizeof word);
        std::memcpy(&last, from + n - sizeof word, sizeof word);
        std::memcpy(to, &first, sizeof word);
        std::memcpy(to + n - sizeof word, &last, sizeof word);
    };
    if (n > 16) {
        std::memmove(to, from, n);
    } else if (n >= 8) {
        move_pair(std::uint64_t{});
    } else if (n >= 4) {
        move_pair(std::uint32_t{});
    } else if (n >= 2) {
        move_pair(std::uint16_t{});
    } else if (n == 1) {
        *to = *from;
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace detail

// Sets text to the first 255 characters of value, with a NUL after them when
// there is room.
inline void Assign(ShortText& text, std::string_view value) noexcept {
    std::size_t length = std::min(value.size(), kMaxShortText);
    detail::MoveBytes(text.chars, value.data(), length);
    text.length = static_cast<std::uint8_t>(length);
    if (length < kMaxShortText) text.chars[length] = '\0';
}

// Writes a text result unless the host passed no result.
inline void SetResult(ShortText* result, std::string_view value) noexcept {
    if (result != nullptr) Assign(*result, value);
}

// A name field of a record: a length byte and 16 characters; the bytes after
// the name's end carry no meaning.
#pragma pack(push, 1)
struct Name16 {
    std::uint8_t length;
    char chars[kMaxNameLength];
};
#pragma pack(pop)
static_assert(sizeof(Name16) == 17);

// The name as the record holds it; a length byte above 16 counts as 16.
inline std::string_view View(const Name16& name) noexcept {
    return std::string_view(name.chars, std::min<std::size_t>(name.length, kMaxNameLength));
}

// Sets name to value cut to 16 characters; the bytes after it are left.
inline void Assign(Name16& name, std::string_view value) noexcept {
    std::size_t length = std::min(value.size(), kMaxNameLength);
    if (length != 0) std::memcpy(name.chars, value.data(), length);
    name.length = static_cast<std::uint8_t>(length);
}

// value cut to the first n characters.
inline std::string_view Cut(std::string_view value, std::size_t n) noexcept {
    return value.substr(0, std::min(value.size(), n));
}

}  // namespace rivevare::base
