// Lines through NEXTTOKEN and PEEKNEXTTOKEN, with keywords, variables of
// every kind and alpha mode.  Input: a flag byte (bit 0: alpha mode, bit 1:
// no keywords, bit 2: start at the position in the next two bytes instead of
// 0), then the line up to a NUL or the end.  Each token is checked: the peek
// agrees with the step, the position moves forward, the text is the word as
// the line spells it (its first 255 characters), and its code is the class
// that the whole word's own lookup gives.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/charset.h"

namespace {

using rivevare::fuzz::GuardedBuffer;
using rivevare::fuzz::Input;

constexpr std::string_view kOperators = "+-*/\"';:[]{}()!@#$%^&=<>,";
constexpr std::string_view kBuiltins[] = {"ABS", "ARCTAN", "COS", "EXP", "LN", "PI", "SIN", "SQR", "SQRT"};

struct Keyword {
    const char* name;
    int16_t token;
};
// MYABS has a token of the built-in range; Q, of one letter, is never found.
constexpr Keyword kKeywords[] = {{"PRINT", 100}, {"LET", 101}, {"GOTO", 300}, {"MYABS", 35}, {"Q", 200}};

struct Variable {
    const char* name;
    int16_t type;
    const char* value;
    int16_t code;  // the class NEXTTOKEN gives
};
constexpr Variable kVariables[] = {
    {"X", 2, "1", -5},      {"RATE", 3, "0.5", -5}, {"S", 0, "text", -5}, {"T1", 1, "text", -5},
    {"P", 4, "proc", -8},   {"FN", 5, "func", -7},  {"HERE", 6, "lbl", -6}, {"G", 2, "7", -5},
    {"LONGNAME_OF_16CH", 3, "1", -5},
};

// The class of a word that is not a quoted string, by the lookups that
// NEXTTOKEN makes: operator (one character), built-in name, keyword,
// variable, number, nothing.  Names compare by their first 16 characters,
// upper-cased.
int16_t ClassOf(std::string_view word) {
    char upper[16];
    std::size_t length = word.copy(upper, sizeof upper);
    rivevare::platform::AnsiUpperBuff(upper, length);
    std::string_view key(upper, length);
    if (key.size() == 1) {
        std::size_t place = kOperators.find(key[0]);
        if (place != std::string_view::npos) return static_cast<int16_t>(place + 1);
    } else {
        for (std::string_view builtin : kBuiltins) {
            if (key == builtin) return -11;
        }
        for (const Keyword& k : kKeywords) {
            if (key == k.name) return k.token >= 32 && k.token <= 40 ? -11 : k.token;
        }
    }
    for (const Variable& v : kVariables) {
        if (key == v.name) return v.code;
    }
    bool number = !word.empty() && word.find_first_not_of("0123456789.") == std::string_view::npos;
    return number ? -9 : -3;
}

void Define(bool with_keywords) {
    if (with_keywords) {
        for (const Keyword& k : kKeywords) FUZZ_CHECK(ADDKEYWORD(k.name, k.token) >= 0);
    }
    for (const Variable& v : kVariables) FUZZ_CHECK(ADDVARIABLE(v.name, v.type, v.value) >= 0);
}

// One step from pos: the peek and the step agree, and the token is right.
// Gives the position after it.
int16_t Step(int16_t pos, std::string_view line, const char* text, bool with_keywords) {
    ShortText peeked;
    int16_t peeked_code = 99;
    PEEKNEXTTOKEN(&peeked, pos, text, &peeked_code);
    ShortText token;
    int16_t code = 99;
    int16_t next = pos;
    NEXTTOKEN(&token, &next, text, &code);
    std::string_view word = rivevare::View(token);
    FUZZ_CHECK(code == peeked_code);
    FUZZ_CHECK(word == rivevare::View(peeked));

    if (!with_keywords) {
        FUZZ_CHECK(code == -2 && word.empty() && next == pos);
        return -1;
    }
    int length = static_cast<int>(line.size());
    if (code == -1) {
        FUZZ_CHECK(word.empty());
        FUZZ_CHECK(next == (pos > length ? pos : -1));
        return -1;
    }
    FUZZ_CHECK(pos < length);
    FUZZ_CHECK(next == -1 || (next > pos && next <= length));
    if (code == -10) return next;  // a quoted string's content
    FUZZ_CHECK(code != 5 && code != 6 && next != -1);
    // The word begins after the delimiters (codes 1 to 32) that follow pos
    // and ends where the position now stands; a longer one comes cut to 255.
    std::size_t start = static_cast<std::size_t>(pos);
    while (start < line.size() && static_cast<unsigned char>(line[start]) <= ' ') ++start;
    FUZZ_CHECK(start < static_cast<std::size_t>(next));
    std::string_view whole = line.substr(start, static_cast<std::size_t>(next) - start);
    FUZZ_CHECK(word == whole.substr(0, 255));
    FUZZ_CHECK(code == ClassOf(whole));
    return next;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GuardedBuffer line_memory;
    Input in(data, size);
    uint8_t flags = in.Byte();
    bool with_keywords = (flags & 2) == 0;
    int16_t pos = (flags & 4) != 0 ? in.Int16() : 0;
    std::string line = in.Until(0);
    const char* text = line_memory.PlaceText(line);

    FUZZ_CHECK(CREATESCROBJECT() == 0);
    SETALPHAMODE((flags & 1) != 0 ? -1 : 0);
    Define(with_keywords);
    // Every step moves forward, so a line ends within its length in steps.
    for (std::size_t steps = 0; pos != -1; ++steps) {
        FUZZ_CHECK(steps <= line.size() + 1);
        pos = Step(pos, line, text, with_keywords);
    }
    rivevare::fuzz::DestroyAndCheckNothingLeft(0);
    return 0;
}
