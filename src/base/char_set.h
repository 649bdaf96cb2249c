// A set of 8-bit character codes as a 256-bit map of 32 bytes: code k is bit
// k mod 8 of byte k div 8, so a membership test is one load and one shift.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace rivevare::base {

class CharSet {
public:
    constexpr CharSet() noexcept = default;

    // Every character of chars.
    static constexpr CharSet Of(std::string_view chars) noexcept {
        CharSet set;
        for (char c : chars) set.Add(c);
        return set;
    }

    // The codes first to last, both included.
    static constexpr CharSet Range(unsigned char first, unsigned char last) noexcept {
        CharSet set;
        for (unsigned code = first; code <= last; ++code) set.Add(static_cast<char>(code));
        return set;
    }

    constexpr void Add(char c) noexcept {
        unsigned code = static_cast<unsigned char>(c);
        words_[code >> 6] |= std::uint64_t{1} << (code & 63);
    }

    constexpr void Remove(char c) noexcept {
        unsigned code = static_cast<unsigned char>(c);
        words_[code >> 6] &= ~(std::uint64_t{1} << (code & 63));
    }

    constexpr bool Contains(char c) const noexcept {
        unsigned code = static_cast<unsigned char>(c);
        return ((words_[code >> 6] >> (code & 63)) & 1) != 0;
    }

    constexpr CharSet operator|(const CharSet& other) const noexcept {
        CharSet set;
        for (int i = 0; i < kWords; ++i) set.words_[i] = words_[i] | other.words_[i];
        return set;
    }

    // The members of this set that are not in other.
    constexpr CharSet operator-(const CharSet& other) const noexcept {
        CharSet set;
        for (int i = 0; i < kWords; ++i) set.words_[i] = words_[i] & ~other.words_[i];
        return set;
    }

    constexpr bool operator==(const CharSet&) const noexcept = default;

private:
    // Tested a 64-bit word at a time; on a little-endian machine the bytes of
    // the words are the 32 bytes of the map.
    static constexpr int kWords = 4;
    std::uint64_t words_[kWords]{};
};

static_assert(sizeof(CharSet) == 32);
static_assert(std::endian::native == std::endian::little, "the map's byte order");

}  // namespace rivevare::base
