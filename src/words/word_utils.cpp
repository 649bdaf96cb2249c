#include "words/word_utils.h"

#include <algorithm>
#include <array>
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

// A set, so that a run of blanks mixing both kinds costs what a run of one
// kind costs: a lookup per character, no branch on which blank it is.
constexpr base::CharSet kPackedBlanks = base::CharSet::Of(" \t");

bool IsPackedSpace(char c) noexcept { return kPackedBlanks.Contains(c); }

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

// The word count as an automaton: a character's classes and the state give
// the next state and whether a word begins, from a table, so that a
// character costs two loads and no branch.
enum CountState : std::uint8_t { kBetween, kInWord, kDone };
struct CountStep {
    CountState next;
    std::uint8_t begins_word;
};
constexpr std::uint8_t kCountedClasses =
    state::ScanSets::kSkip | state::ScanSets::kStop | state::ScanSets::kDelimiter | state::ScanSets::kBreak;

// Between words a skipped character keeps the state, a delimiter that is
// also a break character ends the scans, any other character begins a word
// (a break character a word of its own); in a word, a stop character is
// taken as between words.
constexpr CountStep StepOf(CountState state, std::uint8_t classes) noexcept {
    if (state == kDone) return {kDone, 0};
    if (state == kInWord && (classes & state::ScanSets::kStop) == 0) return {kInWord, 0};
    if ((classes & state::ScanSets::kSkip) != 0) return {kBetween, 0};
    if ((classes & state::ScanSets::kDelimiter) != 0) return {kDone, 0};
    return {(classes & state::ScanSets::kBreak) != 0 ? kBetween : kInWord, 1};
}

constexpr auto kCountSteps = [] {
    std::array<std::array<CountStep, kCountedClasses + 1>, 3> steps{};
    for (int state = kBetween; state <= kDone; ++state) {
        for (int classes = 0; classes <= kCountedClasses; ++classes) {
            steps[state][classes] = StepOf(static_cast<CountState>(state), static_cast<std::uint8_t>(classes));
        }
    }
    return steps;
}();

// Counts the words that successive word-mode scans from position 0 find, fed
// one character at a time.
class WordCounter {
public:
    explicit WordCounter(const state::ScanSets& sets) noexcept : sets_(sets) {}

    void Take(char c) noexcept {
        CountStep step = kCountSteps[state_][sets_.classes[static_cast<unsigned char>(c)] & kCountedClasses];
        state_ = step.next;
        count_ += step.begins_word;
    }

    int Count() const noexcept { return count_; }
    bool Done() const noexcept { return state_ == kDone; }

private:
    const state::ScanSets& sets_;
    CountState state_ = kBetween;
    int count_ = 0;
};

// Calls take for every character of text: blocks of kBlock characters in
// loops unrolled whole, so that the loop costs no test per character (a
// fuzzing build traces every comparison), and between blocks asks more()
// whether to go on.
constexpr std::size_t kBlock = 64;

template <typename Take, typename More>
void ForEachCharInBlocks(std::string_view text, Take take, More more) noexcept {
    const char* chars = text.data();
    std::size_t i = 0;
    for (; i + kBlock <= text.size() && more(); i += kBlock) {
#pragma GCC unroll 64
        for (std::size_t k = 0; k < kBlock; ++k) take(chars[i + k]);
    }
    if (!more()) return;
    for (; i < text.size(); ++i) take(chars[i]);
}

// The packed line's length, counted when the line is longer than a line may
// be: packing drops every blank or tab that follows one.
std::size_t PackedLength(std::string_view line) noexcept {
    std::size_t dropped = 0;
    std::size_t after_blank = 0;
    ForEachCharInBlocks(
        line,
        [&](char c) {
            std::size_t blank = IsPackedSpace(c) ? 1 : 0;
            dropped += blank & after_blank;
            after_blank = blank;
        },
        [] { return true; });
    return line.size() - dropped;
}

// CountWords with the sets of its delimiters, except that it may stop once
// it has counted enough words.  Packing turns tabs into blanks and a run
// into one blank, and the count takes a blank after a blank as it took the
// first (a blank is never a break character in word mode), so the count
// reads the line as it is, with a tab taken as a blank.
std::int16_t CountWordsIn(const state::ScanSets& sets, std::string_view line, int enough) noexcept {
    bool packs = Packs(line);
    std::size_t length = line.size() > base::kMaxLineLength && packs ? PackedLength(line) : line.size();
    if (length > base::kMaxLineLength) return 0;
    state::ScanSets packed_sets;
    const state::ScanSets* counted = &sets;
    if (packs && sets.classes[static_cast<unsigned char>('\t')] != sets.classes[static_cast<unsigned char>(' ')]) {
        packed_sets = sets;
        packed_sets.classes[static_cast<unsigned char>('\t')] = sets.classes[static_cast<unsigned char>(' ')];
        counted = &packed_sets;
    }
    WordCounter counter(*counted);
    ForEachCharInBlocks(
        line, [&counter](char c) { counter.Take(c); },
        [&counter, enough] { return !counter.Done() && counter.Count() < enough; });
    return static_cast<std::int16_t>(counter.Count());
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
