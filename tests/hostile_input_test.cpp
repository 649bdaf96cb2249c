// Hostile input at the C interface: NULL pointers, sizes 0 and 1, extreme
// positions, over-long lines, names, values and expressions, bytes from 0x80
// up, unclosed quotes, damaged and inaccessible keyword files.  Every case
// gives its documented result, writes nothing it must not, and never
// crashes.  Buffers end at a guard page, so one byte too many crashes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "rivevare/rivevare.h"
#include "support/guarded_buffer.h"

namespace rivevare {
namespace {

using testing::GuardedBuffer;

// The text names the case in failure output. The check is stored rather than run at once, so that
// StartState can reset the shared state just before it.
struct Case {
    std::string what;
    std::function<void()> check;
};

// Goes by the length field, not by a NUL, so a text of the full 255 characters is read correctly.
std::string Text(const ShortText& text) { return std::string(text.chars, text.length); }

// The state every case starts from: keywords PRINT and LET, an integer X, a
// text variable S, alpha mode off, no error pending.
void StartState() {
    // The interface keeps its state between calls, so leftovers of the previous case go first. The
    // two keywords take indexes 0 and 1, which is why cases that add one more expect 2, and the
    // count stays 2 where nothing may change.
    ZAPKEYWORDS();
    ZAPVARIABLES();
    SETALPHAMODE(0);
    ShortText drained;
    EVALERRORSTRING(&drained, nullptr);
    ASSERT_EQ(ADDKEYWORD("PRINT", 100), 0);
    ASSERT_EQ(ADDKEYWORD("LET", 101), 1);
    ASSERT_EQ(ADDVARIABLE("X", 2, "5"), 0);
    ASSERT_EQ(ADDVARIABLE("S", 0, "text"), 0);
}

// Reading the error also clears it, so a second call in the same case reports only what happened
// since the first.
std::string PendingError(int16_t* code = nullptr) {
    ShortText message;
    int16_t taken = 0;
    EVALERRORSTRING(&message, &taken);
    if (code != nullptr) *code = taken;
    return Text(message);
}

// PARSESTR into a guarded buffer of size bytes filled with '#'.
struct WordResult {
    int16_t result;
    int16_t pos;
    std::string written;  // what the buffer holds up to its NUL, or "#untouched"
};

// A destination of size bytes at the end of guarded memory, filled with '#'.
struct Dest {
    // memory must stay declared ahead of data: members are initialised in declaration order, and
    // data points into memory.
    explicit Dest(uint16_t n) : size(n), data(memory.Tail(n, '#')) {}
    // What the call left there: the text up to its NUL, or "#untouched".
    std::string Written() const {
        // The fill tells "nothing written" from "an empty text written": the latter puts a NUL
        // over the first '#'. strnlen stops at size, so a text left without its NUL is not read
        // into the guard page.
        if (memory.TailIntact(size, '#')) return "#untouched";
        return std::string(data, strnlen(data, size));
    }
    GuardedBuffer memory;
    uint16_t size;
    char* data;
};

// The position is a by-value parameter, so the call moves this function's own copy, and the moved
// value is returned beside the result. The size passed on is exactly the size of the guarded tail.
WordResult ParseStr(int16_t pos, const char* line, const char* delimiters, uint16_t size) {
    Dest dest(size);
    int16_t result = PARSESTR(&pos, line, delimiters, &dest.data, size);
    return {result, pos, dest.Written()};
}

WordResult ParseUntil(int16_t pos, const char* line, const char* stops, uint16_t size) {
    Dest dest(size);
    int16_t result = PARSEUNTIL(&pos, line, stops, &dest.data, size);
    return {result, pos, dest.Written()};
}

WordResult WordAt(int16_t index, const char* line, const char* delimiters, uint16_t size) {
    Dest dest(size);
    int16_t result = GETWORDAT(index, line, delimiters, &dest.data, size);
    return {result, 0, dest.Written()};
}

void ExpectWord(const WordResult& got, int16_t result, int16_t pos, const std::string& written) {
    EXPECT_EQ(got.result, result);
    EXPECT_EQ(got.pos, pos);
    EXPECT_EQ(got.written, written);
}

// GETWORDAT has no position.
void ExpectWordAt(const WordResult& got, int16_t result, const std::string& written) {
    EXPECT_EQ(got.result, result);
    EXPECT_EQ(got.written, written);
}

// What one NEXTTOKEN call gave back: the token's text, its code, and the position from which the
// next call would go on.
struct Token {
    std::string text;
    int16_t code;
    int16_t pos;
};

Token Next(int16_t pos, const char* line) {
    ShortText text;
    // 99 is a marker that no case expects as a code; one still there afterwards shows that the
    // call never set it.
    int16_t code = 99;
    NEXTTOKEN(&text, &pos, line, &code);
    return {Text(text), code, pos};
}

// 32767 is the largest int16_t, so the first line is the longest whose length fits a position. The
// second is one over, and the third is far over.
const std::string kLine32767(32767, 'a');
const std::string kLine32768(32768, 'a');
const std::string kLine100000(100000, 'a');

std::vector<Case> NullPointerCases() {
    return {
        {"PARSESTR with NULL line and delimiters", [] {
             // A NULL line or delimiter set acts as an empty line: the word is empty, the result
             // is 1, the position becomes -1, and the buffer still receives its NUL.
             ExpectWord(ParseStr(0, nullptr, " ", 8), 1, -1, "");
             ExpectWord(ParseStr(0, "a b", nullptr, 8), 1, -1, "");
         }},
        {"PARSESTR with NULL position and destination", [] {
             // A NULL destination is a buffer of size 0, a NULL position -1.
             int16_t pos = 0;
             char* none = nullptr;
             // A word that cannot be stored is still passed over. The result is its negated
             // length, -2 for "ab", and the position moves to the blank at 2. The next call goes
             // on from there to 5, the length of the line, with -2 for "cd".
             EXPECT_EQ(PARSESTR(&pos, "ab cd", " ", nullptr, 8), -2);
             EXPECT_EQ(pos, 2);
             EXPECT_EQ(PARSESTR(&pos, "ab cd", " ", &none, 8), -2);
             EXPECT_EQ(pos, 5);
             // From position -1 there is only the empty word. With no room even for its NUL the
             // result is 0; with 8 bytes it is 1 and the buffer holds an empty text.
             EXPECT_EQ(PARSESTR(nullptr, "ab cd", " ", &none, 8), 0);
             Dest dest(8);
             EXPECT_EQ(PARSESTR(nullptr, "ab cd", " ", &dest.data, 8), 1);
             EXPECT_EQ(dest.Written(), "");
         }},
        {"PARSEUNTIL with NULL texts", [] {
             ExpectWord(ParseUntil(0, nullptr, "=", 8), 0, 0, "");
             ExpectWord(ParseUntil(0, "a=b", nullptr, 8), 0, 0, "");
             int16_t pos = 0;
             char* none = nullptr;
             EXPECT_EQ(PARSEUNTIL(&pos, "ab=c", "=", nullptr, 8), -1);  // 1 - j, j = 2
             EXPECT_EQ(pos, 2);
             pos = 3;
             // The rest from 3 is "c", ended by the line's end and not by a stop. The position
             // then becomes the line's length plus 1, here 4 + 1 = 5.
             EXPECT_EQ(PARSEUNTIL(&pos, "ab=c", "=", &none, 8), -1);  // the end: j = 2
             EXPECT_EQ(pos, 5);
             EXPECT_EQ(PARSEUNTIL(nullptr, "ab=c", "=", &none, 8), -1);  // a negative position
         }},
        {"word counts of NULL texts", [] {
             EXPECT_EQ(WORDCOUNT(nullptr, " "), 0);
             EXPECT_EQ(WORDCOUNT("a b", nullptr), 0);
             EXPECT_EQ(LOCATEWORD(1, nullptr, " "), -1);
             EXPECT_EQ(LOCATEWORD(1, "a b", nullptr), -1);
             ExpectWordAt(WordAt(1, nullptr, " ", 8), -1, "");
             char* none = nullptr;
             ExpectWordAt(WordAt(1, "a b", nullptr, 8), -1, "");
             EXPECT_EQ(GETWORDAT(1, "a b", " ", nullptr, 8), -1);
             EXPECT_EQ(GETWORDAT(1, "a b", " ", &none, 8), -1);
         }},
        {"PACKSPACES of NULL", [] {
             // PACKSPACES returns nothing to compare, so coming back from both calls without a
             // crash is the whole check.
             PACKSPACES(nullptr);
             char* none = nullptr;
             PACKSPACES(&none);
         }},
        {"variables with NULL texts", [] {
             EXPECT_EQ(ADDVARIABLE("N", 2, nullptr), -6);  // the empty value
             EXPECT_EQ(ADDVARIABLE(nullptr, 0, nullptr), 1);  // the empty name is a name
             // The refused value must leave X as it was; the "5" read back below confirms it.
             EXPECT_EQ(SETVARIABLE("X", nullptr), -6);
             EXPECT_EQ(SETVARIABLE(nullptr, "new"), 0);
             int16_t type = 99;
             // Each output is optional by itself: leaving out the text must not keep the type from
             // being delivered, and the other way round.
             GETVARIABLE(nullptr, "X", &type);
             EXPECT_EQ(type, 2);
             ShortText value;
             GETVARIABLE(&value, "X", nullptr);
             EXPECT_EQ(Text(value), "5");
             PEEKVARIABLE(nullptr, 1, &type);
             EXPECT_EQ(type, 0);
             PEEKVARIABLE(&value, 1, nullptr);
             EXPECT_EQ(Text(value), "S");
             GETVARIABLE(&value, nullptr, &type);  // the empty name, added above
             EXPECT_EQ(Text(value), "new");
             EXPECT_EQ(type, 0);
         }},
        {"keywords with NULL texts", [] {
             EXPECT_EQ(ADDKEYWORD(nullptr, 200), -2);
             EXPECT_EQ(GETKEYWORDTOKEN(nullptr), -1);
             GETKEYWORD(nullptr, 1);
             GETTOKENKEYWORD(nullptr, 100);
             // The refused NULL keyword must not have taken a place in the table.
             EXPECT_EQ(KEYWORDCOUNT(), 2);
         }},
        {"tokens with NULL texts", [] {
             EXPECT_EQ(Next(0, nullptr).code, -1);
             int16_t pos = 0;
             int16_t code = 0;
             // Without a text to fill, the scan still runs in full: the code is that of PRINT and
             // the position moves over its five letters.
             NEXTTOKEN(nullptr, &pos, "PRINT", &code);
             EXPECT_EQ(code, 100);
             EXPECT_EQ(pos, 5);
             ShortText text;
             pos = 0;
             NEXTTOKEN(&text, &pos, "PRINT", nullptr);
             EXPECT_EQ(Text(text), "PRINT");
             EXPECT_EQ(pos, 5);
             code = 0;
             NEXTTOKEN(&text, nullptr, "LET X", &code);  // a NULL position counts as 0
             EXPECT_EQ(code, 101);
             EXPECT_EQ(Text(text), "LET");
             PEEKNEXTTOKEN(nullptr, 0, "LET", &code);
             EXPECT_EQ(code, 101);
             // The remaining calls have no result to compare; they only have to return.
             PEEKNEXTTOKEN(&text, 0, nullptr, nullptr);
             NT_CODESTRING(nullptr, -5);
             NT_OPERATORS(nullptr);
             DEFTOKENDELIMS(nullptr);
         }},
        {"keyword files with NULL names", [] {
             EXPECT_EQ(SAVEKEYWORDS(nullptr), -1);
             EXPECT_EQ(LOADKEYWORDS(nullptr), -1);
             EXPECT_EQ(KEYWORDCOUNT(), 2);
         }},
        {"evaluation with NULL texts", [] {
             int16_t code = 99;
             EVALEXPRESSION(nullptr, "1+1", &code);
             EXPECT_EQ(code, 0);
             ShortText result;
             // A NULL expression evaluates like an empty one, to "0" without an error.
             EVALEXPRESSION(&result, nullptr, &code);
             EXPECT_EQ(Text(result), "0");
             EXPECT_EQ(code, 0);
             // On failure the result text carries the message in place of a number, so it must be
             // set even when the caller asks for no code.
             EVALEXPRESSION(&result, "1/0", nullptr);
             EXPECT_EQ(Text(result), "Divide by Zero");
             int16_t tested = 99;
             // TESTNUMEXPR returns -1 for true and 0 for false, and an operand it cannot use also
             // gives 0. What tells such a failure from a plain false is the pending error, fetched
             // next.
             EXPECT_EQ(TESTNUMEXPR(nullptr, "=", "1", &tested), 0);
             EXPECT_EQ(tested, 0);
             EXPECT_EQ(PendingError(&code), "Invalid test expression length");
             EXPECT_EQ(code, -1);
             EXPECT_EQ(TESTNUMEXPR("1", nullptr, "1", &tested), 0);
             EXPECT_EQ(TESTNUMEXPR("1", "=", nullptr, &tested), 0);
             EXPECT_EQ(TESTNUMEXPR("1", "=", "1", nullptr), -1);
             EVALERRORSTRING(nullptr, nullptr);
             EVALERRORSTRING(nullptr, &code);
         }},
        {"script objects with NULL buffers", [] {
             // The test creates object 0 before the cases run, so 0 succeeds even without a
             // buffer, while 17 names no object and fails.
             EXPECT_EQ(PEEKSCRIPTDATABASE(0, nullptr), 0);
             EXPECT_EQ(PEEKSCRIPTDATABASE(17, nullptr), -1);
         }},
    };
}

std::vector<Case> SizeCases() {
    return {
        {"PARSESTR into 0 and 1 bytes", [] {
             // "ab" needs three bytes with its NUL. Sizes 0 to 2 give the negated length and leave
             // the buffer alone, with no partial copy; size 3 gives 3, the length plus 1.
             ExpectWord(ParseStr(0, "ab cd", " ", 0), -2, 2, "#untouched");
             ExpectWord(ParseStr(0, "ab cd", " ", 1), -2, 2, "#untouched");
             ExpectWord(ParseStr(0, "ab cd", " ", 2), -2, 2, "#untouched");
             ExpectWord(ParseStr(0, "ab cd", " ", 3), 3, 2, "ab");
             ExpectWord(ParseStr(0, "", " ", 0), 0, -1, "#untouched");
             ExpectWord(ParseStr(0, "", " ", 1), 1, -1, "");
         }},
        {"PARSEUNTIL into 0 and 1 bytes", [] {
             ExpectWord(ParseUntil(0, "key=value", "=", 0), -2, 3, "#untouched");
             ExpectWord(ParseUntil(0, "key=value", "=", 1), -2, 3, "#untouched");
             // The word ends at j = 3, so a stored word gives j - 1 = 2 and one that does not fit
             // gives 1 - j = -2, as in the two lines above.
             ExpectWord(ParseUntil(0, "key=value", "=", 4), 2, 3, "key");
             // "value" needs six bytes and has five. The line's end counts as one more character,
             // so j = 6, the result is 1 - 6 = -5, and the position is 9 + 1 = 10.
             ExpectWord(ParseUntil(4, "key=value", ";", 5), -5, 10, "#untouched");
             // A start on the stop itself gives -1 and does not move, so a caller that loops has
             // to step over the stop on its own.
             ExpectWord(ParseUntil(3, "key=value", "=", 0), -1, 3, "#untouched");
             ExpectWord(ParseUntil(3, "key=value", "=", 1), -1, 3, "");
             ExpectWord(ParseUntil(0, "", "=", 0), 0, 0, "#untouched");
             ExpectWord(ParseUntil(0, "", "=", 1), 0, 0, "");
         }},
        {"GETWORDAT into 0 and 1 bytes", [] {
             // GETWORDAT gives -1 both for a word that does not fit and for one that is not there.
             // Only the buffer differs: untouched in the first case, emptied in the second if it
             // has a byte for the NUL.
             ExpectWordAt(WordAt(1, "ab cd", " ", 0), -1, "#untouched");
             ExpectWordAt(WordAt(1, "ab cd", " ", 1), -1, "#untouched");
             ExpectWordAt(WordAt(2, "ab cd", " ", 3), 2, "cd");
             ExpectWordAt(WordAt(3, "ab cd", " ", 0), -1, "#untouched");
             ExpectWordAt(WordAt(3, "ab cd", " ", 1), -1, "");
         }},
    };
}

std::vector<Case> PositionCases() {
    std::vector<Case> cases;
    // The smallest and largest int16_t and -1. The lambdas capture p by value because they run
    // long after this loop has ended.
    for (int16_t p : {int16_t{-32768}, int16_t{-1}, int16_t{32767}}) {
        std::string at = " at " + std::to_string(p);
        cases.push_back({"PARSESTR" + at, [p] { ExpectWord(ParseStr(p, "ab cd", " ", 8), 1, -1, ""); }});
        cases.push_back({"PARSEUNTIL" + at, [p] {
                             // PARSEUNTIL leaves an unusable position as it is, where PARSESTR
                             // sets it to -1. A negative one gives -1, one past the end gives 0.
                             if (p < 0) {
                                 ExpectWord(ParseUntil(p, "a=b", "=", 8), -1, p, "");
                             } else {
                                 ExpectWord(ParseUntil(p, "a=b", "=", 8), 0, p, "");
                             }
                         }});
        cases.push_back({"word numbers" + at, [p] {
                             ExpectWordAt(WordAt(p, "ab cd", " ", 8), -1, "");
                             EXPECT_EQ(LOCATEWORD(p, "ab cd", " "), -1);
                         }});
        cases.push_back({"NEXTTOKEN" + at, [p] {
                             Token token = Next(p, "PRINT X");
                             EXPECT_EQ(token.code, -1);
                             EXPECT_EQ(token.text, "");
                             // Negative positions all come back as -1, while 32767, past the end,
                             // is kept.
                             EXPECT_EQ(token.pos, p < 0 ? -1 : p);
                             ShortText text;
                             int16_t code = 0;
                             PEEKNEXTTOKEN(&text, p, "PRINT X", &code);
                             EXPECT_EQ(code, -1);
                         }});
        cases.push_back({"listings" + at, [p] {
                             ShortText text;
                             GETKEYWORD(&text, p);
                             EXPECT_EQ(Text(text), "");
                             // The type starts at 0, which is the type of a text variable, so the
                             // -1 expected below must come from the call.
                             int16_t type = 0;
                             PEEKVARIABLE(&text, p, &type);
                             EXPECT_EQ(Text(text), "");
                             EXPECT_EQ(type, -1);
                             GETTOKENKEYWORD(&text, p);
                             EXPECT_EQ(Text(text), "");
                         }});
        cases.push_back({"script objects" + at, [p] {
                             ScrObjectSlot slot;
                             // The pattern shows whether a failed call wrote to the record: the
                             // two bytes of Task must still read 0x5A5A.
                             std::memset(&slot, 0x5A, sizeof slot);
                             EXPECT_EQ(PEEKSCRIPTDATABASE(p, &slot), -1);
                             EXPECT_EQ(slot.Task, 0x5A5A);
                             DESTROYSCROBJECT(p);
                             EXPECT_EQ(KEYWORDCOUNT(), 2);
                         }});
    }
    cases.push_back({"extreme types and tokens", [] {
                         // 32767 is 0x7FFF, whose low 8 bits are 255, and that is refused as a
                         // type. By the same reading -32768 is 0x8000 with low bits 0, and -254 is
                         // 0xFF02 with low bits 2.
                         EXPECT_EQ(ADDVARIABLE("T", 32767, "v"), -5);
                         EXPECT_EQ(ADDVARIABLE("T", -32768, "v"), 1);  // low 8 bits 0: a text variable
                         EXPECT_EQ(ADDVARIABLE("K", -254, "5"), -1);   // low 8 bits 2, negative
                         EXPECT_EQ(ADDKEYWORD("LOW", -32768), -5);
                         EXPECT_EQ(ADDKEYWORD("HIGH", 32767), 2);
                         ShortText text;
                         GETTOKENKEYWORD(&text, 32767);
                         EXPECT_EQ(Text(text), "HIGH");
                         NT_CODESTRING(&text, 32767);
                         EXPECT_EQ(Text(text), "TOKEN");
                         NT_CODESTRING(&text, -32768);
                         EXPECT_LE(text.length, 255);
                     }});
    return cases;
}

std::vector<Case> LongTextCases() {
    return {
        {"word utilities on lines of 32767, 32768 and 100000", [] {
             // The word and its NUL fill 32768 bytes exactly. Length plus 1 would be 32768, which
             // an int16_t cannot hold, so the result stays at 32767. With one byte less the word
             // no longer fits and its length comes back negated.
             ExpectWord(ParseStr(0, kLine32767.c_str(), " ", 32768), 32767, 32767, kLine32767);
             ExpectWord(ParseStr(0, kLine32767.c_str(), " ", 32767), -32767, 32767, "#untouched");
             // A line longer than 32767 is treated as empty, not cut: the result is the same as
             // for a NULL line, and the word counts below are 0.
             ExpectWord(ParseStr(0, kLine32768.c_str(), " ", 8), 1, -1, "");
             ExpectWord(ParseStr(0, kLine100000.c_str(), " ", 8), 1, -1, "");
             ExpectWord(ParseUntil(0, kLine32767.c_str(), ";", 32768), 32767, 32767, kLine32767);
             // PARSEUNTIL also takes an over-long line as empty, which for it means result 0 and
             // position 0.
             ExpectWord(ParseUntil(0, kLine32768.c_str(), ";", 8), 0, 0, "");
             ExpectWord(ParseUntil(0, kLine100000.c_str(), ";", 8), 0, 0, "");
             EXPECT_EQ(WORDCOUNT(kLine32767.c_str(), " "), 1);
             EXPECT_EQ(WORDCOUNT(kLine32768.c_str(), " "), 0);
             EXPECT_EQ(WORDCOUNT(kLine100000.c_str(), " "), 0);
             ExpectWordAt(WordAt(1, kLine32767.c_str(), " ", 32768), 32767, kLine32767);
             ExpectWordAt(WordAt(1, kLine32768.c_str(), " ", 8), -1, "");
             EXPECT_EQ(LOCATEWORD(1, kLine32767.c_str(), " "), 1);
             EXPECT_EQ(LOCATEWORD(1, kLine100000.c_str(), " "), -1);
         }},
        {"PACKSPACES on 100000 blanks", [] {
             std::string blanks(100000, ' ');
             char* text = blanks.data();
             // The limit of 32767 does not apply here: all 100000 blanks shrink to one. The work
             // is done in place, so the pointer must not change.
             PACKSPACES(&text);
             EXPECT_EQ(text, blanks.data());
             EXPECT_STREQ(text, " ");
         }},
        {"NEXTTOKEN on long words and strings", [] {
             Token word = Next(0, kLine32767.c_str());
             // The token text is limited to 255 characters, but the position still moves past the
             // whole word, so its tail does not come back as another token.
             EXPECT_LE(word.text.size(), 255u);
             EXPECT_EQ(word.pos, 32767);
             EXPECT_EQ(Next(0, kLine32768.c_str()).code, -1);
             EXPECT_EQ(Next(0, kLine100000.c_str()).code, -1);
             // 32765 characters and two quotes make 32767, the longest line that is still scanned.
             std::string quoted = "\"" + std::string(32765, 'q') + "\"";
             Token string = Next(0, quoted.c_str());
             EXPECT_EQ(string.code, -10);
             EXPECT_LE(string.text.size(), 255u);
             EXPECT_EQ(string.pos, -1);
         }},
        {"names, values and expressions of 100000", [] {
             // -4 stands for a name that is too long and -7 for a value that is too long.
             // GETVARIABLE has no result of its own and reports the -4 through the type.
             EXPECT_EQ(ADDVARIABLE(kLine100000.c_str(), 0, "v"), -4);
             EXPECT_EQ(ADDVARIABLE("LONG", 0, kLine100000.c_str()), -7);
             EXPECT_EQ(SETVARIABLE("S", kLine100000.c_str()), -7);
             EXPECT_EQ(SETVARIABLE(kLine100000.c_str(), "v"), -4);
             int16_t type = 0;
             ShortText text;
             GETVARIABLE(&text, kLine100000.c_str(), &type);
             EXPECT_EQ(type, -4);
             EXPECT_EQ(ADDKEYWORD(kLine100000.c_str(), 300), -4);
             EXPECT_EQ(GETKEYWORDTOKEN(kLine100000.c_str()), -1);
             int16_t code = 0;
             EVALEXPRESSION(&text, kLine100000.c_str(), &code);
             EXPECT_EQ(code, -1);
             int16_t tested = 99;
             EXPECT_EQ(TESTNUMEXPR(kLine100000.c_str(), "=", "1", &tested), 0);
             EXPECT_EQ(tested, 0);
             EXPECT_EQ(TESTNUMEXPR("1", kLine100000.c_str(), "1", &tested), 0);
             // Over-long operands make the test false without leaving an error, unlike the NULL
             // operand in the evaluation case above.
             EXPECT_EQ(PendingError(), "No Error");
         }},
        {"names, values and expressions of 255 and 256", [] {
             std::string name255(255, 'N');
             // Names have a lower limit than values: 255 characters are already too many for a
             // variable or keyword name, while a value may have 255 and fails at 256.
             EXPECT_EQ(ADDVARIABLE(name255.c_str(), 0, "v"), -4);
             EXPECT_EQ(ADDKEYWORD(name255.c_str(), 300), -4);
             std::string value255(255, 'v');
             std::string value256(256, 'v');
             EXPECT_EQ(ADDVARIABLE("V255", 0, value255.c_str()), 1);
             EXPECT_EQ(ADDVARIABLE("V256", 0, value256.c_str()), -7);
             EXPECT_EQ(SETVARIABLE("V255", value256.c_str()), -7);
             ShortText text;
             int16_t type = 0;
             // The refused 256-character value must not have replaced or cut the stored one.
             GETVARIABLE(&text, "V255", &type);
             EXPECT_EQ(Text(text), value255);
             // Grows by two characters from one, so 127 rounds give 1 + 254 = 255 characters and
             // 128 ones to add up, hence "128".
             std::string sum255 = "1";
             while (sum255.size() < 255) sum255 += "+1";
             ASSERT_EQ(sum255.size(), 255u);
             int16_t code = 0;
             EVALEXPRESSION(&text, sum255.c_str(), &code);
             EXPECT_EQ(code, 0);
             EXPECT_EQ(Text(text), "128");
             // The leading blank changes nothing in the sum but makes 256 characters, so the
             // length is judged with blanks included.
             std::string sum256 = " " + sum255;
             EVALEXPRESSION(&text, sum256.c_str(), &code);
             EXPECT_EQ(code, -1);
             int16_t tested = 0;
             EXPECT_EQ(TESTNUMEXPR(sum255.c_str(), "=", "128", &tested), -1);
             EXPECT_EQ(TESTNUMEXPR(sum256.c_str(), "=", "128", &tested), 0);
             EXPECT_EQ(tested, 0);
             EXPECT_EQ(TESTNUMEXPR("1", "<<=", "1", &tested), 0);
             EXPECT_EQ(PendingError(), "No Error");
         }},
    };
}

std::vector<Case> HighByteCases() {
    return {
        {"keywords of accented letters", [] {
             EXPECT_EQ(ADDKEYWORD("\xE9t\xE9", 200), 2);  // été
             ShortText text;
             // GETKEYWORD counts from 1, so the keyword added at index 2 is number 3. It is stored
             // in upper case, accented letters included, and is found in mixed case below.
             GETKEYWORD(&text, 3);
             EXPECT_EQ(Text(text), "\xC9T\xC9");
             EXPECT_EQ(Next(0, "\xE9T\xE9").code, 200);
             // The literal is split because B is a hex digit and would otherwise be read as part
             // of the \xA0 escape.
             EXPECT_EQ(ADDKEYWORD("A\xA0" "B", 201), -2);  // no-break space
             EXPECT_EQ(ADDKEYWORD("\x80\x81", 202), -2);
         }},
        {"variables of high bytes", [] {
             EXPECT_EQ(ADDVARIABLE("\xFF", 2, "1"), 0);
             ShortText text;
             int16_t type = 0;
             GETVARIABLE(&text, "\x9F", &type);  // upper-case of the name
             EXPECT_EQ(Text(text), "1");
             // 0xB2 and 0xB9 are a superscript two and one in Latin-1; they must not pass as
             // digits of an integer or a real.
             EXPECT_EQ(ADDVARIABLE("N2", 2, "\xB2"), -6);
             EXPECT_EQ(ADDVARIABLE("R2", 3, "1\xB9"), -6);
         }},
        {"expressions of high bytes", [] {
             ShortText text;
             int16_t code = 0;
             EVALEXPRESSION(&text, "\xE9", &code);
             EXPECT_EQ(code, 18);
             EXPECT_EQ(Text(text), "Identifier is invalid for Variable or Function [\xE9]");
             // 0xD7 is the multiplication sign in Latin-1, and it is not accepted as an operator.
             EVALEXPRESSION(&text, "1\xD7" "2", &code);
             EXPECT_EQ(code, 16);
         }},
        {"every high byte through the scanners", [] {
             std::string line;
             for (int c = 0x80; c <= 0xFF; ++c) {
                 line += static_cast<char>(c);
                 if (c % 7 == 0) line += ' ';
             }
             int16_t pos = 0;
             // The step limit turns a scanner that stops advancing into a failed check instead of
             // an endless loop. The line has 128 bytes and 18 blanks, so 1000 steps are more than
             // enough to reach the end.
             for (int steps = 0; steps < 1000 && pos != -1; ++steps) {
                 Token token = Next(pos, line.c_str());
                 EXPECT_NE(token.code, 99);
                 pos = token.pos;
             }
             EXPECT_EQ(pos, -1);
             EXPECT_GT(WORDCOUNT(line.c_str(), " "), 0);
             // With the line as its own delimiter set no character can belong to a word, so the
             // count is 0.
             EXPECT_EQ(WORDCOUNT(line.c_str(), line.c_str()), 0);
             SETALPHAMODE(-1);
             EXPECT_GT(WORDCOUNT(line.c_str(), "\xA0"), 0);
         }},
    };
}

std::vector<Case> QuoteCases() {
    return {
        {"an unclosed quote", [] {
             // Position 5 is the blank before the quote. The quote is at 6 and a, b and c are at
             // 7, 8 and 9, so a copy that stops one short leaves the position at 9.
             Token string = Next(5, "PRINT \"abc");
             EXPECT_EQ(string.code, -10);
             // Either the copy stops before the line's last character, which
             // the next call returns, or it runs to the end.
             if (string.pos == -1) {
                 EXPECT_EQ(string.text, "abc");
             } else {
                 EXPECT_EQ(string.text, "ab");
                 EXPECT_EQ(string.pos, 9);
                 EXPECT_EQ(Next(string.pos, "PRINT \"abc").text, "c");
             }
         }},
        {"a quote that ends the line", [] {
             Token string = Next(0, "'");
             EXPECT_EQ(string.code, -10);
             EXPECT_EQ(string.text, "");
             EXPECT_EQ(string.pos, -1);
         }},
        {"quotes in expressions", [] {
             ShortText text;
             int16_t code = 0;
             EVALEXPRESSION(&text, "\"1\"", &code);
             EXPECT_EQ(code, 13);
             // The quote is refused with the same code inside a function call, where it is also
             // the last character.
             EVALEXPRESSION(&text, "ABS('", &code);
             EXPECT_EQ(code, 13);
         }},
    };
}

// A scratch directory for keyword files, removed when the test ends.
class ScratchDir {
public:
    ScratchDir() {
        // mkdtemp writes the final name over the X's, so it needs a writable string. If it fails
        // the path stays empty, which the test checks before it builds any file cases.
        std::string pattern = (std::filesystem::temp_directory_path() / "rivevare-hostile-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    // The error_code overloads are used because a filesystem exception leaving a destructor would
    // end the program.
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const std::string& name, std::size_t bytes) const {
        std::string path = path_ + "/" + name;
        std::ofstream out(path, std::ios::binary);
        // The cases show records of 25 bytes, and each record written here begins with the byte 5
        // followed by letters. Opening the stream truncates, so a name used again holds only the
        // new bytes.
        for (std::size_t i = 0; i < bytes; ++i) out.put(static_cast<char>(i % 25 == 0 ? 5 : 'A' + i % 26));
        return path;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Precondition: the path has at most 255 bytes, the room in chars; a longer one would be copied
// past the record.
ShortText FileName(const std::string& path) {
    ShortText name{};
    name.length = static_cast<uint8_t>(path.size());
    std::memcpy(name.chars, path.data(), path.size());
    return name;
}

std::vector<Case> KeywordFileCases(const ScratchDir& dir) {
    std::vector<Case> cases;
    struct Sized {
        std::size_t bytes;
        int16_t result;
        int16_t count;
    };
    // A size is accepted when it is a multiple of 25 and at most 6400, which is 256 records. A
    // wrong size gives -1 and also leaves the table empty: the two starting keywords are gone,
    // unlike after a file that cannot be opened.
    for (Sized s : {Sized{0, 0, 0}, Sized{24, -1, 0}, Sized{25, 0, 1}, Sized{26, -1, 0}, Sized{80, -1, 0},
                    Sized{6400, 0, 256}, Sized{6401, -1, 0}}) {
        cases.push_back({"a keyword file of " + std::to_string(s.bytes) + " bytes", [&dir, s] {
                             ShortText name = FileName(dir.File("sized", s.bytes));
                             EXPECT_EQ(LOADKEYWORDS(&name), s.result);
                             EXPECT_EQ(KEYWORDCOUNT(), s.count);
                         }});
    }
    cases.push_back({"keyword files that cannot be opened", [&dir] {
                         // The order matters: saving to "missing" succeeds and creates a file, so
                         // "missing/below" then has a plain file where a directory would be
                         // needed, and both calls on it fail.
                         for (const std::string& path : {dir.path() + "/missing", dir.path(),
                                                         dir.path() + "/missing/below", std::string("")}) {
                             SCOPED_TRACE(path);
                             ShortText name = FileName(path);
                             EXPECT_EQ(LOADKEYWORDS(&name), -1);
                             EXPECT_EQ(KEYWORDCOUNT(), 2);
                             if (!path.empty() && path != dir.path()) {
                                 EXPECT_EQ(SAVEKEYWORDS(&name), path == dir.path() + "/missing" ? 0 : -1);
                             }
                         }
                         ShortText directory = FileName(dir.path());
                         EXPECT_EQ(SAVEKEYWORDS(&directory), -1);
                     }});
    // A mode that grants no writing makes a file read-only even for root.
    cases.push_back({"read-only and unreadable keyword files", [&dir] {
                         for (auto mode : {0444, 0000}) {
                             // 50 bytes are two whole records, so the size is acceptable and the
                             // -1 can only come from the mode. The file is written first because
                             // the mode would stop that too. Even loading needs a file that grants
                             // writing.
                             std::string path = dir.File("locked" + std::to_string(mode), 50);
                             ASSERT_EQ(chmod(path.c_str(), static_cast<mode_t>(mode)), 0);
                             ShortText name = FileName(path);
                             EXPECT_EQ(LOADKEYWORDS(&name), -1);
                             EXPECT_EQ(KEYWORDCOUNT(), 2);
                             EXPECT_EQ(SAVEKEYWORDS(&name), -1);
                         }
                     }});
    cases.push_back({"keyword file names cut at 79 characters and at a NUL", [&dir] {
                         std::string path = dir.path() + "/";
                         // Pads the path to exactly 79 characters. The scratch directory's path
                         // with its slash must not be longer than that, or the unsigned
                         // subtraction wraps around.
                         path += std::string(79 - path.size(), 'k');
                         ShortText name = FileName(path + "IGNORED");
                         EXPECT_EQ(SAVEKEYWORDS(&name), 0);
                         // The name passed was seven characters longer, so finding the file under
                         // the 79-character path shows where the cut was made.
                         EXPECT_TRUE(std::filesystem::exists(path));
                         std::string with_nul = path + std::string(1, '\0') + "junk";
                         name = FileName(with_nul.substr(0, 79));
                         EXPECT_EQ(LOADKEYWORDS(&name), 0);
                         EXPECT_EQ(KEYWORDCOUNT(), 2);
                         ShortText full;
                         // The fill also sets the length byte, to 122, the code of 'z', and leaves
                         // no NUL anywhere in the record.
                         std::memset(&full, 'z', sizeof full);
                         EXPECT_EQ(LOADKEYWORDS(&full), -1);
                     }});
    return cases;
}

TEST(HostileInputTest, EveryCaseGivesItsDocumentedResult) {
    // Object 0 is shared by all cases and StartState does not make it again, so no case may
    // destroy it.
    ASSERT_EQ(CREATESCROBJECT(), 0);
    // Declared before the cases, whose lambdas hold references to it, and therefore destroyed
    // after them.
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    std::vector<Case> cases;
    for (auto group : {NullPointerCases(), SizeCases(), PositionCases(), LongTextCases(), HighByteCases(),
                       QuoteCases(), KeywordFileCases(dir)}) {
        cases.insert(cases.end(), group.begin(), group.end());
    }
    for (const Case& c : cases) {
        // Adds the case's name to each failure reported while it runs. EXPECT failures do not end
        // the loop, so one run shows all failing cases.
        SCOPED_TRACE(c.what);
        StartState();
        c.check();
    }
    DESTROYSCROBJECT(0);
}

}  // namespace
}  // namespace rivevare
