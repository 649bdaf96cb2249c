#include "words/word_utils.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/char_set.h"
#include "base/limits.h"
#include "state/result_buffer.h"
#include "words/scanner.h"

namespace rivevare::words {
namespace {

// Writes text and its NUL when both fit in dest; false, with nothing
// written, otherwise.  text may lie in the host's line, which may overlap
// dest.
bool CopyOut(std::span<char> dest, std::string_view text) noexcept {
    if (text.size() >= dest.size()) return false;
    if (!text.empty()) std::memmove(dest.data(), text.data(), text.size());
    dest[text.size()] = '\0';
    return true;
}

void WriteEmpty(std::span<char> dest) noexcept {
    if (!dest.empty()) dest[0] = '\0';
}

// ---- Packing: runs of blanks and tabs as one blank, when a blank is present.

bool IsPackedSpace(char c) noexcept { return c == ' ' || c == '\t'; }

bool Packs(std::string_view text) noexcept { return text.find(' ') != std::string_view::npos; }

// Hands each character of the packed text to emit, in order, until emit
// returns false; gives false when it stopped early.
template <typename Emit>
bool ForEachPackedChar(std::string_view text, Emit emit) noexcept {
    bool in_run = false;
    for (char c : text) {
        bool space = IsPackedSpace(c);
        if (!(space && in_run) && !emit(space ? ' ' : c)) return false;
        in_run = space;
    }
    return true;
}

// Counts the words that successive word-mode scans from position 0 find, fed
// one character at a time.
class WordCounter {
public:
    explicit WordCounter(const state::ScanSets& sets) noexcept : sets_(sets) {}

    void Take(char c) noexcept {
        if (state_ == State::kDone) return;
        if (state_ == State::kInWord) {
            if (!sets_.Is(c, state::ScanSets::kStop)) return;
            state_ = State::kBetween;  // the next scan starts on c
        }
        if (sets_.Is(c, state::ScanSets::kSkip)) return;
        if (sets_.Is(c, state::ScanSets::kDelimiter)) {
            state_ = State::kDone;  // a delimiter and break character: the scans end here
            return;
        }
        ++count_;
        state_ = sets_.Is(c, state::ScanSets::kBreak) ? State::kBetween : State::kInWord;
    }

    std::int16_t Count() const noexcept { return count_; }

private:
    enum class State { kBetween, kInWord, kDone };

    const state::ScanSets& sets_;
    State state_ = State::kBetween;
    std::int16_t count_ = 0;
};

// CountWords with the sets of its delimiters, except that it may stop once
// it has counted enough words: when the count reaches enough and the
// unpacked line, and so the packed one, is short enough to count at all.
std::int16_t CountWordsIn(const state::ScanSets& sets, std::string_view line, int enough) noexcept {
    WordCounter counter(sets);
    bool may_stop = line.size() <= base::kMaxLineLength;
    if (!Packs(line)) {
        if (!may_stop) return 0;
        for (char c : line) {
            counter.Take(c);
            if (counter.Count() >= enough) break;
        }
        return counter.Count();
    }
    std::size_t packed_length = 0;
    bool fits = ForEachPackedChar(line, [&](char c) {
        if (++packed_length > base::kMaxLineLength) return false;
        counter.Take(c);
        return !(may_stop && counter.Count() >= enough);
    });
    return fits || (may_stop && counter.Count() >= enough) ? counter.Count() : 0;
}

// The sets of the word utilities' scans with these delimiters (not empty).
const state::ScanSets& WordModeSets(state::Script& script, std::string_view delimiters) noexcept {
    return ScanSetsFor(script, delimiters, false);
}

// Scans index words from the start of line: the last word found, with pos
// after it (-1 when the words ran out first).
std::string_view ScanToWord(const state::ScanSets& sets, std::int16_t index, std::string_view line,
                            std::int16_t& pos) noexcept {
    pos = 0;
    std::string_view word;
    for (std::int16_t n = 0; n < index && pos != -1; ++n) word = FindWordIn(sets, pos, line);
    return word;
}

// Whether word number index is counted on the packed line: index from 1 to
// CountWords.  word is then the last word of index scans of the unpacked
// line, with pos after it.  The sets are built once for all the scans.
bool ScanToNumberedWord(state::Script& script, std::int16_t index, std::string_view line,
                        std::string_view delimiters, std::string_view& word, std::int16_t& pos) noexcept {
    if (index < 1 || delimiters.empty()) return false;
    const state::ScanSets& sets = WordModeSets(script, delimiters);
    if (CountWordsIn(sets, line, index) < index) return false;
    word = ScanToWord(sets, index, line, pos);
    return true;
}

}  // namespace

std::int16_t ParseString(state::Script& script, std::int16_t& pos, std::string_view line, std::string_view delimiters,
                         std::span<char> dest) noexcept {
    std::string_view word = ScanWord(script, pos, line, delimiters, false);
    if (!CopyOut(dest, word)) return static_cast<std::int16_t>(-static_cast<int>(word.size()));
    return static_cast<std::int16_t>(std::min(word.size() + 1, base::kMaxLineLength));
}

std::int16_t ParseUntil(std::int16_t& pos, std::string_view line, std::string_view stop_chars,
                        std::span<char> dest) noexcept {
    char* buffer = state::ResultBuffer();
    bool beyond_end = pos >= 0 && static_cast<std::size_t>(pos) > line.size();
    if (beyond_end || line.empty() || stop_chars.empty() || line.size() > base::kMaxLineLength || buffer == nullptr) {
        WriteEmpty(dest);
        return 0;
    }
    base::CharSet stops = base::CharSet::Of(stop_chars);
    stops.Remove('\0');  // the terminator is copied, never a stop

    // copied counts the bytes taken, the terminator included when the end of
    // the line ended the copy; length counts the characters.
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t copied = 0;
    if (pos >= 0) {
        start = static_cast<std::size_t>(pos);
        std::size_t stop = start;
        while (stop < line.size() && !stops.Contains(line[stop])) ++stop;
        length = stop - start;
        bool at_end = stop == line.size();
        copied = at_end ? length + 1 : length;
        std::size_t next = at_end ? line.size() + 1 : stop;
        pos = static_cast<std::int16_t>(std::min(next, base::kMaxLineLength));
    }
    if (length != 0) std::memcpy(buffer, line.data() + start, length);
    buffer[length] = '\0';

    int result = static_cast<int>(copied) - 1;
    if (!CopyOut(dest, std::string_view(buffer, length))) {
        // 1 - copied would read as success where nothing was copied.
        result = copied == 0 ? -1 : 1 - static_cast<int>(copied);
    }
    return static_cast<std::int16_t>(result);
}

std::int16_t CountWords(state::Script& script, std::string_view line, std::string_view delimiters) noexcept {
    if (delimiters.empty()) return 0;
    return CountWordsIn(WordModeSets(script, delimiters), line, std::numeric_limits<int>::max());
}

std::int16_t WordAt(state::Script& script, std::int16_t index, std::string_view line, std::string_view delimiters,
                    std::span<char> dest) noexcept {
    std::string_view word;
    std::int16_t pos;
    if (!ScanToNumberedWord(script, index, line, delimiters, word, pos)) {
        WriteEmpty(dest);
        return -1;
    }
    if (!CopyOut(dest, word)) return -1;
    return static_cast<std::int16_t>(word.size());
}

std::int16_t LocateWord(state::Script& script, std::int16_t index, std::string_view line,
                        std::string_view delimiters) noexcept {
    std::string_view word;
    std::int16_t pos;
    if (!ScanToNumberedWord(script, index, line, delimiters, word, pos)) return -1;
    if (pos == -1) return 0;
    return static_cast<std::int16_t>(pos - static_cast<int>(word.size()) + 1);
}

void PackSpaces(char* text) noexcept {
    std::string_view view(text);
    if (!Packs(view)) return;
    char* out = text;
    ForEachPackedChar(view, [&out](char c) {
        *out++ = c;
        return true;
    });
    *out = '\0';
}

}  // namespace rivevare::words
