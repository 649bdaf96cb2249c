// The word utilities with fuzzed positions, word numbers, delimiters, line
// and destination size, each result compared with a plain model of the
// word scanner.  Input: a flag byte (bit 0: alpha mode), the position and
// the word number (signed 16-bit), the size (unsigned 16-bit), then the
// delimiters up to a NUL and the line up to the next NUL or the end.  Every
// destination, line and delimiter text ends at a guard page, so a byte
// written or read past it crashes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "frame/limits.h"

namespace {

using rivevare::fuzz::GuardedBuffer;
using rivevare::fuzz::Input;

// The operator characters that end a word in token mode never matter here:
// the word utilities scan in word mode, where only letters (in alpha mode)
// are break characters.
bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct Scan {
    std::string_view word;
    int pos;
};

struct WordModel {
    WordModel(std::string_view delimiter_text, bool alpha_mode) : alpha(alpha_mode), any(!delimiter_text.empty()) {
        for (char c : delimiter_text) delimiter[static_cast<unsigned char>(c)] = true;
        delimiter[0] = false;
    }

    std::array<bool, 256> delimiter{};
    bool alpha;
    bool any;  // whether the delimiter text has any character

    bool IsDelimiter(unsigned char c) const { return delimiter[c]; }
    bool IsBreak(unsigned char c) const { return alpha && IsAsciiLetter(c); }

    Scan Next(int pos, std::string_view line) const {
        if (pos < 0 || pos >= static_cast<int>(line.size()) || !any || line.size() > rivevare::kMaxLineLength) {
            return {"", -1};
        }
        std::size_t i = static_cast<std::size_t>(pos);
        auto at = [&](std::size_t k) { return static_cast<unsigned char>(line[k]); };
        while (i < line.size() && IsDelimiter(at(i)) && !IsBreak(at(i))) ++i;
        if (i == line.size()) return {"", -1};
        std::size_t start = i;
        while (i < line.size() && !IsDelimiter(at(i))) {
            if (IsBreak(at(i))) {
                if (i == start) ++i;
                break;
            }
            ++i;
        }
        if (i == start) return {"", -1};
        return {line.substr(start, i - start), static_cast<int>(i)};
    }

    // The words of a line as packed.
    int Count(std::string_view packed) const {
        int count = 0;
        for (Scan s = Next(0, packed); s.pos != -1; s = Next(s.pos, packed)) ++count;
        return count;
    }

    // The index-th word of the unpacked line, and the position after it.
    Scan WordAt(int index, std::string_view line) const {
        Scan s{"", 0};
        for (int n = 0; n < index; ++n) s = Next(s.pos, line);
        return s;
    }

    static std::string Pack(std::string_view text) {
        if (text.find(' ') == std::string_view::npos) return std::string(text);
        std::string packed;
        packed.reserve(text.size());
        bool in_run = false;
        for (char c : text) {
            bool blank = c == ' ' || c == '\t';
            if (!blank) packed += c;
            else if (!in_run) packed += ' ';
            in_run = blank;
        }
        return packed;
    }
};

GuardedBuffer& DestMemory() {
    static GuardedBuffer memory;
    return memory;
}

// What a call left in a destination of size bytes: "#" when nothing.
std::string Written(const char* dest, std::size_t size) {
    if (DestMemory().TailIntact(size, '#')) return "#";
    std::string_view text(dest, strnlen(dest, size));
    FUZZ_CHECK(text.size() < size);  // terminated inside the buffer
    return std::string(text);
}

void CheckParseStr(const WordModel& model, int16_t pos, std::string_view line, const char* line_text,
                   const char* delimiters, uint16_t size) {
    Scan s = model.Next(pos, line);
    char* dest = DestMemory().Tail(size, '#');
    int16_t result = PARSESTR(&pos, line_text, delimiters, &dest, size);
    FUZZ_CHECK(pos == s.pos);
    std::size_t needed = s.word.size() + 1;
    if (needed > size) {
        FUZZ_CHECK(result == -static_cast<int>(s.word.size()));
        FUZZ_CHECK(Written(dest, size) == "#");
    } else {
        FUZZ_CHECK(result == static_cast<int16_t>(needed > 32767 ? 32767 : needed));
        FUZZ_CHECK(Written(dest, size) == s.word);
    }
}

// The stops of PARSEUNTIL are the delimiter text's characters.
void CheckParseUntil(const WordModel& model, int16_t pos, std::string_view line, const char* line_text,
                     const char* stops, uint16_t size) {
    char* dest = DestMemory().Tail(size, '#');
    int16_t new_pos = pos;
    int16_t result = PARSEUNTIL(&new_pos, line_text, stops, &dest, size);
    bool refused = (pos >= 0 && static_cast<std::size_t>(pos) > line.size()) || line.empty() || !model.any ||
                   line.size() > rivevare::kMaxLineLength;
    if (refused) {
        FUZZ_CHECK(result == 0);
        FUZZ_CHECK(new_pos == pos);
        FUZZ_CHECK(Written(dest, size) == (size >= 1 ? "" : "#"));
        return;
    }
    std::string_view copied;
    std::size_t copied_bytes = 0;  // the terminator too, at the end of the line
    std::size_t i = static_cast<std::size_t>(pos < 0 ? 0 : pos);
    if (pos >= 0) {
        std::size_t start = i;
        while (i < line.size() && !model.IsDelimiter(static_cast<unsigned char>(line[i]))) ++i;
        copied = line.substr(start, i - start);
        copied_bytes = copied.size();
        if (i == line.size()) {
            ++i;
            ++copied_bytes;
        }
    }
    int expected_pos = pos < 0 ? pos : static_cast<int>(i > 32767 ? 32767 : i);
    FUZZ_CHECK(new_pos == expected_pos);
    int j = static_cast<int>(copied_bytes);
    if (copied.size() + 1 > size) {
        FUZZ_CHECK(result == (j == 0 ? -1 : 1 - j));
        FUZZ_CHECK(Written(dest, size) == "#");
    } else {
        FUZZ_CHECK(result == j - 1);
        FUZZ_CHECK(Written(dest, size) == copied);
    }
}

void CheckWordNumbers(const WordModel& model, int16_t index, std::string_view line, std::string_view packed,
                      const char* line_text, const char* delimiters, uint16_t size) {
    int count = model.Count(packed);
    FUZZ_CHECK(WORDCOUNT(line_text, delimiters) == count);
    char* dest = DestMemory().Tail(size, '#');
    int16_t result = GETWORDAT(index, line_text, delimiters, &dest, size);
    int16_t located = LOCATEWORD(index, line_text, delimiters);
    if (index < 1 || index > count) {
        FUZZ_CHECK(result == -1);
        FUZZ_CHECK(Written(dest, size) == (size >= 1 ? "" : "#"));
        FUZZ_CHECK(located == -1);
        return;
    }
    Scan s = model.WordAt(index, line);
    if (s.word.size() + 1 > size) {
        FUZZ_CHECK(result == -1);
        FUZZ_CHECK(Written(dest, size) == "#");
    } else {
        FUZZ_CHECK(result == static_cast<int16_t>(s.word.size()));
        FUZZ_CHECK(Written(dest, size) == s.word);
    }
    FUZZ_CHECK(located == s.pos - static_cast<int>(s.word.size()) + 1);
}

void CheckPackSpaces(std::string_view line, std::string_view packed) {
    static GuardedBuffer memory;
    char* text = memory.PlaceText(line);
    char* given = text;
    PACKSPACES(&text);
    FUZZ_CHECK(text == given);
    FUZZ_CHECK(std::string_view(text) == packed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GuardedBuffer line_memory;
    static GuardedBuffer delimiter_memory;
    Input in(data, size);
    bool alpha = (in.Byte() & 1) != 0;
    int16_t pos = in.Int16();
    int16_t index = in.Int16();
    uint16_t dest_size = in.Word();
    std::string delimiters = in.Until(0);
    std::string line = in.Until(0);
    const char* line_text = line_memory.PlaceText(line);
    const char* delimiter_text = delimiter_memory.PlaceText(delimiters);

    FUZZ_CHECK(CREATESCROBJECT() == 0);
    SETALPHAMODE(alpha ? -1 : 0);
    WordModel model(delimiters, alpha);
    std::string packed = WordModel::Pack(line);
    CheckParseStr(model, pos, line, line_text, delimiter_text, dest_size);
    CheckParseUntil(model, pos, line, line_text, delimiter_text, dest_size);
    CheckWordNumbers(model, index, line, packed, line_text, delimiter_text, dest_size);
    CheckPackSpaces(line, packed);
    rivevare::fuzz::DestroyAndCheckNothingLeft(0);
    return 0;
}
