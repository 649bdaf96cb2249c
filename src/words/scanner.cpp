#include "words/scanner.h"

#include <cstring>

#include "base/limits.h"
#include "state/object_state.h"
#include "state/result_buffer.h"

namespace rivevare::words {
namespace {

static_assert(kOperatorCharSet == base::CharSet::Of(state::kDefaultOperators));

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

std::string_view NoWord(std::int16_t& pos) noexcept {
    pos = -1;
    return {};
}

void BuildSets(state::ScanSets& sets, std::string_view delimiters, bool token_mode, bool alpha_mode) noexcept {
    base::CharSet delimiter_set = base::CharSet::Of(delimiters);
    delimiter_set.Remove('\0');  // the terminator never separates words
    base::CharSet breaks =
        (token_mode ? kOperatorCharSet : base::CharSet()) | (alpha_mode ? kLetterSet : base::CharSet());
    sets.delimiters = delimiter_set;
    sets.breaks = breaks;
    sets.skip = delimiter_set - breaks;
    sets.stop = delimiter_set | breaks;
    for (int c = 0; c < 256; ++c) {
        auto character = static_cast<char>(c);
        sets.classes[c] = static_cast<std::uint8_t>(
            (sets.skip.Contains(character) ? state::ScanSets::kSkip : 0) |
            (sets.stop.Contains(character) ? state::ScanSets::kStop : 0) |
            (delimiter_set.Contains(character) ? state::ScanSets::kDelimiter : 0) |
            (breaks.Contains(character) ? state::ScanSets::kBreak : 0));
    }
}

// The object's own delimiters in token mode: built once for each version of
// its settings.  Kept out of line so that the scan's common path stays small.
[[gnu::noinline]] const state::ScanSets& RebuildTokenSets(state::Script& script, std::string_view delimiters,
                                                          bool alpha_mode) noexcept {
    state::TokenScanSets& cached = script.derived.token_sets;
    BuildSets(cached.sets, delimiters, true, alpha_mode);
    cached.built_for = script.versions.Of(state::Table::kSettings);
    cached.alpha_mode = alpha_mode ? 1 : 0;
    return cached.sets;
}

// Other delimiters: the sets of the last scan, kept with their key.
[[gnu::noinline]] const state::ScanSets& RebuildSets(state::ScanSetCache& cache, std::string_view delimiters,
                                                     bool token_mode, bool alpha_mode) noexcept {
    BuildSets(cache.sets, delimiters, token_mode, alpha_mode);
    if (delimiters.size() <= sizeof cache.key) {
        if (!delimiters.empty()) std::memcpy(cache.key, delimiters.data(), delimiters.size());
        cache.shape = Shape(delimiters.size(), token_mode, alpha_mode);
    } else {
        cache.shape = state::ScanSetCache::kNoShape;
    }
    return cache.sets;
}

// In line, so that the scan's common path takes the kept sets without a call.
inline const state::ScanSets& SetsFor(state::Script& script, std::string_view delimiters, bool token_mode) noexcept {
    bool alpha_mode = script.state->AlphaMode != 0;
    if (token_mode && delimiters.data() == script.state->Delimiters) {
        const state::TokenScanSets& cached = script.derived.token_sets;
        if (cached.built_for == script.versions.Of(state::Table::kSettings) && (cached.alpha_mode != 0) == alpha_mode) {
            return cached.sets;
        }
        return RebuildTokenSets(script, delimiters, alpha_mode);
    }
    state::ScanSetCache& cache = script.derived.scan_sets;
    if (cache.shape == Shape(delimiters.size(), token_mode, alpha_mode) &&
        SameBytes(cache.key, delimiters.data(), delimiters.size())) {
        return cache.sets;
    }
    return RebuildSets(cache, delimiters, token_mode, alpha_mode);
}

}  // namespace

const state::ScanSets& ScanSetsFor(state::Script& script, std::string_view delimiters, bool token_mode) noexcept {
    return SetsFor(script, delimiters, token_mode);
}

std::string_view BoundedLine(const char* line) noexcept {
    if (line == nullptr) return {};
    return std::string_view(line, strnlen(line, base::kMaxLineLength + 1));
}

namespace {

// The scan of ScanWord with the sets of its delimiters, which copies the
// word into out as it reads it when out is not nullptr (words are short, and
// a call to copy them would cost more than the loop); the view designates
// the word where line holds it.
inline std::string_view ScanIn(const state::ScanSets& sets, std::int16_t& pos, std::string_view line,
                               char* out) noexcept {
    if (pos < 0 || static_cast<std::size_t>(pos) >= line.size() || line.size() > base::kMaxLineLength) {
        return NoWord(pos);
    }

    std::size_t end = line.size();
    std::size_t i = static_cast<std::size_t>(pos);
    while (i < end && sets.Is(line[i], state::ScanSets::kSkip)) ++i;
    if (i == end) return NoWord(pos);

    // A delimiter that the skip stopped at is also a break character: it
    // neither separates nor forms a word, and the scan ends there.
    std::size_t start = i;
    if (sets.Is(line[start], state::ScanSets::kDelimiter)) return NoWord(pos);
    bool lone_break = sets.Is(line[start], state::ScanSets::kBreak);
    ++i;
    if (out != nullptr) {
        *out++ = line[start];
        if (!lone_break) {
            while (i < end && !sets.Is(line[i], state::ScanSets::kStop)) *out++ = line[i++];
        }
        *out = '\0';
    } else if (!lone_break) {
        while (i < end && !sets.Is(line[i], state::ScanSets::kStop)) ++i;
    }
    pos = static_cast<std::int16_t>(i);
    return line.substr(start, i - start);
}

inline std::string_view Scan(state::Script& script, std::int16_t& pos, std::string_view line,
                             std::string_view delimiters, bool token_mode, char* out) noexcept {
    if (delimiters.empty()) return NoWord(pos);
    return ScanIn(SetsFor(script, delimiters, token_mode), pos, line, out);
}

}  // namespace

std::string_view FindWordIn(const state::ScanSets& sets, std::int16_t& pos, std::string_view line) noexcept {
    if (state::ResultBuffer() == nullptr) return NoWord(pos);
    return ScanIn(sets, pos, line, nullptr);
}

std::string_view ScanWord(state::Script& script, std::int16_t& pos, std::string_view line, std::string_view delimiters,
                          bool token_mode) noexcept {
    char* buffer = state::ResultBuffer();
    if (buffer == nullptr) return NoWord(pos);
    buffer[0] = '\0';
    std::string_view word = Scan(script, pos, line, delimiters, token_mode, buffer);
    return std::string_view(buffer, word.size());
}

std::string_view FindWord(state::Script& script, std::int16_t& pos, std::string_view line,
                          std::string_view delimiters, bool token_mode) noexcept {
    if (state::ResultBuffer() == nullptr) return NoWord(pos);
    return Scan(script, pos, line, delimiters, token_mode, nullptr);
}

}  // namespace rivevare::words
