/*
 * Chooses and caches the character sets by which a line is split into words; the scan itself is
 * detail::ScanIn in the header. SetsFor picks one of two caches: the script's own delimiters in
 * token mode are keyed by settings version and alpha mode, other requests by delimiter bytes and
 * modes. The sets are handed out as references into these caches, so a later rebuild changes what
 * a caller holds.
 */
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
    // Below 8 bytes the tail load would start before the arrays. For n = 20 the tail covers bytes
    // 12 to 19 and the loop 0 to 15.
    if (n < 8) return std::memcmp(a, b, n) == 0;
    std::uint64_t difference = Load8(a + n - 8) ^ Load8(b + n - 8);
    for (std::size_t i = 0; i + 8 < n; i += 8) difference |= Load8(a + i) ^ Load8(b + i);
    return difference == 0;
}

// What the sets depend on besides the bytes of the delimiters: their number
// and the two modes, in one word.
std::uint64_t Shape(std::size_t length, bool token_mode, bool alpha_mode) noexcept {
    // The modes take the two low bits and the length the rest: 3 delimiters in token mode without
    // alpha mode give 12 + 2 = 14.
    return (std::uint64_t{length} << 2) | (token_mode ? 2u : 0u) | (alpha_mode ? 1u : 0u);
}

// A character that is both delimiter and break is left out of skip but stays in stop. With blank
// and comma as delimiters in token mode, only the blank is skipped, and a comma met between words
// ends the scan with no word.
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
            (breaks.Contains(character) ? state::ScanSets::kBreak : 0) |
            (IsNumeral(character) ? state::ScanSets::kNumeral : 0));
    }
    // Only the class table marks NUL as a stop, so a NUL within a line ends the word before it.
    sets.classes[0] |= state::ScanSets::kStop;
}

// Other delimiters: the sets of the last scan, kept with their key.
[[gnu::noinline]] const state::ScanSets& RebuildSets(state::ScanSetCache& cache, std::string_view delimiters,
                                                     bool token_mode, bool alpha_mode) noexcept {
    BuildSets(cache.sets, delimiters, token_mode, alpha_mode);
    if (delimiters.size() <= sizeof cache.key) {
        if (!delimiters.empty()) std::memcpy(cache.key, delimiters.data(), delimiters.size());
        cache.shape = Shape(delimiters.size(), token_mode, alpha_mode);
    } else {
        // The key cannot hold these delimiters, so the cache is marked as matching nothing and the
        // next scan builds again.
        cache.shape = state::ScanSetCache::kNoShape;
    }
    return cache.sets;
}

// In line, so that the scan's common path takes the kept sets without a call.
inline const state::ScanSets& SetsFor(state::Script& script, std::string_view delimiters, bool token_mode) noexcept {
    // Compares addresses, not text: equal delimiters held elsewhere use the other cache.
    if (token_mode && delimiters.data() == script.state->Delimiters) return TokenSets(script, delimiters);
    bool alpha_mode = script.state->AlphaMode != 0;
    state::ScanSetCache& cache = script.derived.scan_sets;
    // The shape holds the length and is tested first, so SameBytes reads only key bytes that were
    // filled.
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

namespace {

inline std::string_view Scan(state::Script& script, std::int16_t& pos, std::string_view line,
                             std::string_view delimiters, bool token_mode, char* out) noexcept {
    if (delimiters.empty()) return detail::NoWord(pos);
    return detail::ScanIn(SetsFor(script, delimiters, token_mode), pos, line, out);
}

}  // namespace

const state::ScanSets& detail::RebuildTokenSets(state::Script& script, std::string_view delimiters,
                                                bool alpha_mode) noexcept {
    state::TokenScanSets& cached = script.derived.token_sets;
    BuildSets(cached.sets, delimiters, true, alpha_mode);
    cached.built_for = script.versions.Of(state::Table::kSettings);
    cached.alpha_mode = alpha_mode ? 1 : 0;
    return cached.sets;
}

std::string_view FindWordIn(const state::ScanSets& sets, std::int16_t& pos, std::string_view line) noexcept {
    if (state::ResultBuffer() == nullptr) return detail::NoWord(pos);
    return detail::ScanIn(sets, pos, line, nullptr);
}

std::string_view ScanWord(state::Script& script, std::int16_t& pos, std::string_view line, std::string_view delimiters,
                          bool token_mode) noexcept {
    char* buffer = state::ResultBuffer();
    if (buffer == nullptr) return detail::NoWord(pos);
    // ScanIn writes the buffer only when it finds a word, so it is emptied first; line must
    // therefore not lie in this buffer.
    buffer[0] = '\0';
    std::string_view word = Scan(script, pos, line, delimiters, token_mode, buffer);
    return std::string_view(buffer, word.size());
}

}  // namespace rivevare::words
