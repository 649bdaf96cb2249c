#include "text/scanner.h"

#include <cstring>

#include "frame/lifecycle.h"
#include "frame/limits.h"
#include "frame/object_state.h"
#include "frame/script_database.h"

namespace rivevare::text {
namespace {

static_assert(kOperatorCharSet == CharSet::Of(kDefaultOperators));

std::uint64_t Load8(const char* bytes) noexcept {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Whether the first n bytes of a and b are the same, compared eight at a
// time; the last eight may overlap the ones before.
bool SameBytes(const char* a, const char* b, std::size_t n) noexcept {
    if (n < 8) return std::memcmp(a, b, n) == 0;
    std::uint64_t difference = Load8(a + n - 8) ^ Load8(b + n - 8);
    for (std::size_t i = 0; i + 8 < n; i += 8) difference |= Load8(a + i) ^ Load8(b + i);
    return difference == 0;
}

// What the sets depend on besides the bytes of the delimiters: their number
// and the two modes, in one word.
std::uint64_t Shape(std::size_t length, bool token_mode, bool alpha_mode) noexcept {
    return (std::uint64_t{length} << 2) | (token_mode ? 2u : 0u) | (alpha_mode ? 1u : 0u);
}

// The sets of the last scan with the delimiters and modes they were built
// for.  Delimiter texts longer than the key are not kept: their sets are
// built on every call.
struct SetCache {
    static constexpr std::uint64_t kNoShape = ~std::uint64_t{0};

    ScanSets sets;
    std::uint64_t shape;  // kNoShape: no key kept
    char key[kDelimitersSize - 1];
    // The working state's own delimiters, which the tokenizer scans with,
    // change only with the working state: while it is the same, their
    // address is key enough.
    const char* own_delimiters;
    std::uint64_t generation;

    bool Matches(std::string_view delimiters, std::uint64_t wanted) const noexcept {
        if (shape != wanted) return false;
        if (delimiters.data() == own_delimiters && generation == frame::WorkingGeneration()) {
            return true;
        }
        return SameBytes(key, delimiters.data(), delimiters.size());
    }
};
constinit SetCache cache{{}, SetCache::kNoShape, {}, nullptr, 0};

std::string_view NoWord(std::int16_t& pos) noexcept {
    pos = -1;
    return {};
}

// Kept out of line so that the scan's common path stays small.
[[gnu::noinline]] const ScanSets& RebuildSets(std::string_view delimiters, bool token_mode,
                                              bool alpha_mode) noexcept {
    CharSet delimiter_set = CharSet::Of(delimiters);
    delimiter_set.Remove('\0');  // the terminator never separates words
    CharSet breaks = (token_mode ? kOperatorCharSet : CharSet()) | (alpha_mode ? kLetterSet : CharSet());
    ScanSets& sets = cache.sets;
    sets.delimiters = delimiter_set;
    sets.breaks = breaks;
    sets.skip = delimiter_set - breaks;
    sets.stop = delimiter_set | breaks;
    for (int c = 0; c < 256; ++c) {
        auto character = static_cast<char>(c);
        sets.classes[c] = static_cast<std::uint8_t>(
            (sets.skip.Contains(character) ? ScanSets::kSkip : 0) |
            (sets.stop.Contains(character) ? ScanSets::kStop : 0) |
            (delimiter_set.Contains(character) ? ScanSets::kDelimiter : 0) |
            (breaks.Contains(character) ? ScanSets::kBreak : 0));
    }
    if (delimiters.size() <= sizeof cache.key) {
        if (!delimiters.empty()) std::memcpy(cache.key, delimiters.data(), delimiters.size());
        cache.shape = Shape(delimiters.size(), token_mode, alpha_mode);
        cache.own_delimiters = delimiters.data() == Working().Delimiters ? Working().Delimiters : nullptr;
        cache.generation = frame::WorkingGeneration();
    } else {
        cache.shape = SetCache::kNoShape;
    }
    return cache.sets;
}

inline const ScanSets& SetsFor(std::string_view delimiters, bool token_mode, bool alpha_mode) noexcept {
    if (cache.Matches(delimiters, Shape(delimiters.size(), token_mode, alpha_mode))) return cache.sets;
    return RebuildSets(delimiters, token_mode, alpha_mode);
}

}  // namespace

const ScanSets& CurrentScanSets(std::string_view delimiters, bool token_mode) noexcept {
    return SetsFor(delimiters, token_mode, Working().AlphaMode != 0);
}

std::string_view BoundedLine(const char* line) noexcept {
    if (line == nullptr) return {};
    return std::string_view(line, strnlen(line, kMaxLineLength + 1));
}

std::string_view ScanWord(std::int16_t& pos, std::string_view line, std::string_view delimiters,
                          bool token_mode) noexcept {
    char* buffer = frame::ResultBuffer();
    bool alpha_mode = Working().AlphaMode != 0;
    if (buffer == nullptr) return NoWord(pos);
    buffer[0] = '\0';
    if (pos < 0 || static_cast<std::size_t>(pos) >= line.size() || delimiters.empty() ||
        line.size() > kMaxLineLength) {
        return NoWord(pos);
    }
    const ScanSets& sets = SetsFor(delimiters, token_mode, alpha_mode);

    std::size_t end = line.size();
    std::size_t i = static_cast<std::size_t>(pos);
    while (i < end && sets.Is(line[i], ScanSets::kSkip)) ++i;
    if (i == end) return NoWord(pos);

    // A delimiter that the skip stopped at is also a break character: it
    // neither separates nor forms a word, and the scan ends there.
    std::size_t start = i;
    if (sets.Is(line[start], ScanSets::kDelimiter)) return NoWord(pos);
    bool lone_break = sets.Is(line[start], ScanSets::kBreak);
    buffer[0] = line[start];
    ++i;
    if (!lone_break) {
        // Copied as it is read: words are short, and a call to copy them
        // would cost more than the loop.
        char* out = buffer + 1;
        while (i < end && !sets.Is(line[i], ScanSets::kStop)) *out++ = line[i++];
    }

    std::size_t length = i - start;
    buffer[length] = '\0';
    pos = static_cast<std::int16_t>(i);
    return std::string_view(buffer, length);
}

}  // namespace rivevare::text
