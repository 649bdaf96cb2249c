// The exported word utilities, through the C interface: results, positions,
// what is written into the caller's buffer and what is never written.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/global_memory.h"
#include "base/heap.h"
#include "objects/script_database.h"
#include "rivevare/rivevare.h"
#include "state/object_state.h"
#include "support/task_thread.h"
#include "words/scanner.h"

namespace rivevare {
namespace {

const std::string kBlanks(state::kDefaultDelimiters);  // codes 1 to 32

// A caller's buffer of size bytes and guard bytes after it, every byte
// starting as kFill, so that any write past size, or any write where none
// may happen, shows.
class Dest {
public:
    // No text that these tests expect in a Dest holds this character, so a byte that was written
    // differs from one that was not.
    static constexpr char kFill = '\x5A';
    static constexpr std::size_t kGuardBytes = 8;

    // The size is widened to size_t before the guard is added, so 65535 does not wrap round. A
    // copied Dest would keep pointer_ on the bytes of its source, which is why ExpectDest takes it
    // by reference.
    explicit Dest(uint16_t size) : size_(size), bytes_(size + kGuardBytes, kFill), pointer_(bytes_.data()) {}

    // The calls take the address of a pointer. Handing out pointer_ itself lets a test read it
    // back afterwards and see whether the call moved it.
    char** Ref() { return &pointer_; }
    uint16_t Size() const { return size_; }

    // Covers the guard as well as the buffer, so it has a meaning for size 0 too, where the guard
    // is all there is.
    bool Untouched() const { return bytes_.find_first_not_of(kFill) == std::string::npos; }
    // The search starts at offset size_, the first byte the callee does not own.
    bool GuardIntact() const { return bytes_.find_first_not_of(kFill, size_) == std::string::npos; }
    // The NUL-terminated text inside the buffer, or a mark when there is none.
    std::string Text() const {
        // A NUL in the guard has an index of at least size_, and npos is larger than any uint16_t,
        // so one comparison turns down both a misplaced and an absent terminator.
        std::size_t end = bytes_.find('\0');
        return end < size_ ? bytes_.substr(0, end) : "<no terminator>";
    }

private:
    uint16_t size_;
    // Has to stay declared before pointer_: members are initialised in the order of declaration,
    // and pointer_ takes its value from bytes_.data().
    std::string bytes_;
    char* pointer_;
};

// Checks what a call left in dest: text, or nothing at all when text is null,
// and never anything past its size.
void ExpectDest(const Dest& dest, const char* text, const std::string& name) {
    EXPECT_TRUE(dest.GuardIntact()) << name << ": written past size";
    if (text == nullptr) {
        EXPECT_TRUE(dest.Untouched()) << name << ": written";
    } else {
        EXPECT_EQ(dest.Text(), text) << name;
    }
}

// One call on one line: pos goes in and pos_after must come out. size is both the real length of
// the buffer and the size the call is told, so a write beyond it lands in the guard.
struct PositionCase {
    const char* name;
    std::string line;
    std::string chars;  // delimiters or stop characters
    int16_t pos;
    uint16_t size;
    int16_t result;
    int16_t pos_after;
    const char* text;  // nullptr: nothing written
};

// PARSESTR and PARSEUNTIL take the same arguments.
using PositionCall = int16_t (*)(int16_t*, const char*, const char*, char**, uint16_t);

void RunPositionCases(PositionCall call, const std::vector<PositionCase>& cases) {
    // Each row gets a fresh Dest and its own pos, so nothing written for one row can hide a fault
    // in the next. The checks are EXPECT, so a failing row does not stop the rest.
    for (const PositionCase& c : cases) {
        Dest dest(c.size);
        int16_t pos = c.pos;
        EXPECT_EQ(call(&pos, c.line.c_str(), c.chars.c_str(), dest.Ref(), dest.Size()), c.result) << c.name;
        EXPECT_EQ(pos, c.pos_after) << c.name;
        ExpectDest(dest, c.text, c.name);
    }
}

TEST(ParseStrTest, Cases) {
    // A written word returns its length plus the NUL, so "abc" gives 4 and an empty text gives 1.
    // A word that does not fit gives minus its length, here -3, and still moves pos past the word.
    // pos ends just behind the word: in "abc def" it goes from 0 to 3, then to 7, and then to -1
    // when no word is left.
    const std::vector<PositionCase> cases = {
        {"first word", "abc def", " ", 0, 10, 4, 3, "abc"},
        {"second word", "abc def", " ", 3, 10, 4, 7, "def"},
        {"no word left", "abc def", " ", 7, 10, 1, -1, ""},
        {"no word left, size 0", "abc def", " ", 7, 0, 0, -1, nullptr},
        {"no word left, size 1", "abc def", " ", 7, 1, 1, -1, ""},
        {"exact fit", "abc def", " ", 0, 4, 4, 3, "abc"},
        {"size equal to the length", "abc def", " ", 0, 3, -3, 3, nullptr},
        {"size 1", "abc def", " ", 0, 1, -3, 3, nullptr},
        {"size 0", "abc def", " ", 0, 0, -3, 3, nullptr},
        {"word mode keeps operators", "A=B+1;", kBlanks, 0, 10, 7, 6, "A=B+1;"},
        {"empty line", "", " ", 0, 10, 1, -1, ""},
        {"empty delimiters", "abc", "", 0, 10, 1, -1, ""},
        {"negative position", "abc", " ", -1, 10, 1, -1, ""},
        {"only delimiters", "   ", kBlanks, 0, 10, 1, -1, ""},
    };
    RunPositionCases(PARSESTR, cases);
}

TEST(ParseStrTest, WordOf32767CharactersAndLongerLines) {
    // The longest line whose positions still fit in int16_t. Length plus NUL would be 32768, which
    // has no int16_t value, so the result expected for a word that fits is 32767.
    std::string line(32767, 'w');
    // 32768 is the exact fit, 32767 characters and the NUL, and 65535 is the largest size there
    // is. Both would turn negative if the size were handled as a signed 16-bit number.
    for (uint16_t size : {uint16_t{32768}, uint16_t{65535}}) {
        Dest dest(size);
        int16_t pos = 0;
        EXPECT_EQ(PARSESTR(&pos, line.c_str(), " ", dest.Ref(), size), 32767);
        EXPECT_EQ(pos, 32767);
        ExpectDest(dest, line.c_str(), "fits");
    }
    // One byte short of the exact fit. Minus the length still fits in int16_t, so here the result
    // is exact.
    Dest small(32767);
    int16_t pos = 0;
    EXPECT_EQ(PARSESTR(&pos, line.c_str(), " ", small.Ref(), small.Size()), -32767);
    EXPECT_EQ(pos, 32767);
    ExpectDest(small, nullptr, "does not fit");

    // From 32768 characters on, the line counts as one without words: the result is 1 for the
    // empty text, and pos becomes -1.
    for (std::size_t length : {32768u, 100000u}) {
        std::string longer(length, 'w');
        Dest dest(16);
        pos = 0;
        EXPECT_EQ(PARSESTR(&pos, longer.c_str(), " ", dest.Ref(), dest.Size()), 1) << length;
        EXPECT_EQ(pos, -1);
        ExpectDest(dest, "", "too long");
    }
}

TEST(ParseStrTest, NullArguments) {
    Dest dest(10);
    EXPECT_EQ(PARSESTR(nullptr, "abc", " ", dest.Ref(), dest.Size()), 1);  // no position: no word
    ExpectDest(dest, "", "null pos");

    int16_t pos = 0;
    EXPECT_EQ(PARSESTR(&pos, "abc", " ", nullptr, 10), -3);  // no buffer: nothing fits
    EXPECT_EQ(pos, 3);
    // A pointer that is itself null has to act like a missing one: the word is measured and passed
    // over, and the caller's pointer stays null.
    char* none = nullptr;
    pos = 0;
    EXPECT_EQ(PARSESTR(&pos, "abc", " ", &none, 10), -3);
    EXPECT_EQ(none, nullptr);

    Dest empty(10);
    pos = 0;
    EXPECT_EQ(PARSESTR(&pos, nullptr, " ", empty.Ref(), empty.Size()), 1);
    EXPECT_EQ(pos, -1);
    pos = 0;
    EXPECT_EQ(PARSESTR(&pos, "abc", nullptr, empty.Ref(), empty.Size()), 1);
    EXPECT_EQ(pos, -1);
    ExpectDest(empty, "", "null texts");
}

TEST(ParseUntilTest, Cases) {
    // Apart from starts that are negative, beyond the end or on an empty line or stop set, the
    // result is pos_after - 1 - pos, negated when the piece does not fit. "key" before its stop
    // gives 3 - 1 - 0 = 2, one less than its length. "value" up to the end gives 10 - 1 - 4 = 5,
    // because pos then goes one past the line's length. A stop right at pos gives -1, with an
    // empty text written if there is room.
    const std::vector<PositionCase> cases = {
        {"key before the stop", "key=value", "=", 0, 16, 2, 3, "key"},
        {"stop at the position", "key=value", "=", 3, 16, -1, 3, ""},
        {"value to the end", "key=value", ";", 4, 16, 5, 10, "value"},
        {"after the end", "key=value", ";", 10, 16, 0, 10, ""},
        {"position at the end", "abc", ";", 3, 16, 0, 4, ""},
        {"position beyond the end", "abc", ";", 5, 16, 0, 5, ""},
        {"empty line", "", ";", 0, 16, 0, 0, ""},
        {"empty line, size 0", "", ";", 0, 0, 0, 0, nullptr},
        {"empty stop characters", "abc", "", 0, 16, 0, 0, ""},
        {"negative position", "abc", ";", -1, 16, -1, -1, ""},
        {"negative position, size 0", "abc", ";", -1, 0, -1, -1, nullptr},
        {"stop at the position, size 0", "key=value", "=", 3, 0, -1, 3, nullptr},
        {"first of several stops", "a,b;c", ";,", 0, 16, 0, 1, "a"},
        {"stop as the last character", "ab;", ";", 0, 16, 1, 2, "ab"},
        {"exact fit before a stop", "key=value", "=", 0, 4, 2, 3, "key"},
        {"too small before a stop", "key=value", "=", 0, 3, -2, 3, nullptr},
        {"exact fit at the end", "value", ";", 0, 6, 5, 6, "value"},
        {"too small at the end", "value", ";", 0, 5, -5, 6, nullptr},
    };
    RunPositionCases(PARSEUNTIL, cases);
}

TEST(ParseUntilTest, LineOf32767CharactersAndLongerLines) {
    std::string line(32767, 'v');
    Dest dest(32768);
    int16_t pos = 0;
    EXPECT_EQ(PARSEUNTIL(&pos, line.c_str(), ";", dest.Ref(), dest.Size()), 32767);
    EXPECT_EQ(pos, 32767);  // the length + 1 has no 16-bit value
    ExpectDest(dest, line.c_str(), "whole line");

    Dest small(32767);
    pos = 0;
    EXPECT_EQ(PARSEUNTIL(&pos, line.c_str(), ";", small.Ref(), small.Size()), -32767);
    EXPECT_EQ(pos, 32767);
    ExpectDest(small, nullptr, "does not fit");

    Dest rest(16);
    // pos still holds 32767 from the call before, so this one starts at the end of the line. It
    // must give an empty piece and leave pos where it is, as there is no higher value to move to.
    EXPECT_EQ(PARSEUNTIL(&pos, line.c_str(), ";", rest.Ref(), rest.Size()), 0);
    EXPECT_EQ(pos, 32767);
    ExpectDest(rest, "", "nothing left");

    // A line this long is treated like the empty one in the table above: result 0, empty text, pos
    // unchanged.
    for (std::size_t length : {32768u, 100000u}) {
        std::string longer(length, 'v');
        Dest refused(16);
        pos = 0;
        EXPECT_EQ(PARSEUNTIL(&pos, longer.c_str(), ";", refused.Ref(), refused.Size()), 0) << length;
        EXPECT_EQ(pos, 0);
        ExpectDest(refused, "", "too long");
    }
}

TEST(ParseUntilTest, LineAndDestMayBeTheSameBuffer) {
    char buffer[] = "key=value";
    char* pointer = buffer;
    int16_t pos = 0;
    // The piece is written over the line it is read from. sizeof counts the NUL, so the size
    // passed is 10.
    EXPECT_EQ(PARSEUNTIL(&pos, buffer, "=", &pointer, sizeof buffer), 2);
    EXPECT_STREQ(buffer, "key");
}

TEST(ParseUntilTest, NullArguments) {
    Dest dest(10);
    EXPECT_EQ(PARSEUNTIL(nullptr, "abc", ";", dest.Ref(), dest.Size()), -1);  // as a negative position
    ExpectDest(dest, "", "null pos");
    int16_t pos = 0;
    EXPECT_EQ(PARSEUNTIL(&pos, "abc", ";", nullptr, 10), -3);  // 1 - j with j = 4
    EXPECT_EQ(pos, 4);
    // Both calls below must leave pos at 0, so it is set once and checked once after them.
    pos = 0;
    EXPECT_EQ(PARSEUNTIL(&pos, nullptr, ";", dest.Ref(), dest.Size()), 0);
    EXPECT_EQ(PARSEUNTIL(&pos, "abc", nullptr, dest.Ref(), dest.Size()), 0);
    EXPECT_EQ(pos, 0);
}

struct CountCase {
    const char* name;
    std::string line;
    std::string delimiters;
    bool alpha_mode;
    int16_t count;
};

TEST(WordCountTest, CountsOnThePackedLine) {
    // Counting follows the rules of PACKSPACES: if the line holds a blank, a run of blanks and
    // tabs becomes one blank, otherwise tabs stay. So "a\t b" with a tab as delimiter is counted
    // as "a b", which has no tab left and is one word. In alpha mode letters and numbers part
    // without a delimiter: G, 01, X and 10.5 make 4.
    const std::vector<CountCase> cases = {
        {"two words", "alpha beta", " ", false, 2},
        {"a tab packed to a blank", "a\tb c", " ", false, 3},
        {"no blank: the tab stays", "a\tb", " ", false, 1},
        {"tab delimiter", "a\tb", "\t", false, 2},
        {"a tab run with a blank packs away", "a\t b", "\t", false, 1},
        {"runs at the ends", "  a  b  ", " ", false, 2},
        {"empty line", "", kBlanks, false, 0},
        {"only delimiters", "   ", kBlanks, false, 0},
        {"empty delimiters", "a b", "", false, 0},
        {"word mode keeps operators", "A=B+1 x", kBlanks, false, 2},
        {"alpha mode", "G01X10.5", kBlanks, true, 4},
        {"a delimiter letter in alpha mode ends the count", "1a2 b c", " a", true, 1},
        {"other white space is not packed", "a\r\nb", " ", false, 1},
    };
    for (const CountCase& c : cases) {
        // Set for the rows without alpha mode too, since the mode lives in the loaded state and
        // would carry over from the row before.
        objects::LoadedState().AlphaMode = c.alpha_mode ? 1 : 0;
        EXPECT_EQ(WORDCOUNT(c.line.c_str(), c.delimiters.c_str()), c.count) << c.name;
    }
    EXPECT_EQ(WORDCOUNT(nullptr, " "), 0);
    EXPECT_EQ(WORDCOUNT("a b", nullptr), 0);
}

// The reference count: pack a copy, then scan it word by word.
int16_t CountByPackingACopy(const std::string& line, const std::string& delimiters) {
    // PACKSPACES works in place on a NUL-terminated text, so it gets a writable copy and the
    // caller's line stays as it was.
    std::vector<char> copy(line.begin(), line.end());
    copy.push_back('\0');
    char* text = copy.data();
    PACKSPACES(&text);
    // Bounded after packing, so that the length limit applies to the packed text and not to the
    // raw one.
    std::string_view packed = words::BoundedLine(text);
    int16_t pos = 0;
    int16_t count = 0;
    // The first scan comes before the loop, so a line without words leaves pos at -1 at once and
    // counts 0. After that, each scan starts where the last word ended.
    words::ScanWord(objects::LoadedScript(), pos, packed, delimiters, false);
    while (pos != -1) {
        ++count;
        words::ScanWord(objects::LoadedScript(), pos, packed, delimiters, false);
    }
    return count;
}

TEST(WordCountTest, TheLimitAppliesToThePackedLength) {
    std::string words;  // "x x x ... x": 32767 characters, packed as it is
    while (words.size() < 32767) words += "x ";
    // The loop stops at 32768 characters, and cutting one drops the last blank. What is left is
    // 16384 times "x" with 16383 blanks between, hence the count of 16384.
    words.resize(32767);
    // The blank inserted at index 1 makes a pair that packs back into one, while the blank at the
    // end stays. The packed line is thus one character over the limit and counts 0.
    std::string doubled_space = words + " ";  // 32769 raw, 32768 packed
    doubled_space.insert(1, " ");
    std::string spaced_out = words;  // 32768 raw, 32767 packed
    spaced_out.insert(1, " ");
    const std::vector<CountCase> cases = {
        {"32767 characters", words, " ", false, 16384},
        {"32768 packed", doubled_space, " ", false, 0},
        {"32767 packed from 32768", spaced_out, " ", false, 16384},
        {"no blank, 32767", std::string(32767, 'x'), " ", false, 1},
        {"no blank, 32768", std::string(32768, 'x'), " ", false, 0},
        {"tabs packed far below the limit", std::string(40000, '\t') + " a", " ", false, 1},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(WORDCOUNT(c.line.c_str(), c.delimiters.c_str()), c.count) << c.name;
        EXPECT_EQ(CountByPackingACopy(c.line, c.delimiters), c.count) << c.name;
    }
}

TEST(WordCountTest, NeedsNoMemory) {
    // Keeps the bytes in use above zero. The budget is then set to exactly that number, which
    // leaves nothing to allocate.
    void* block = base::HeapAlloc(16);
    base::HeapSetBudget(base::HeapBytesInUse());
    // Without this the checks below would prove nothing, as the calls could still get memory.
    ASSERT_EQ(base::HeapLargestFree(), 0u);
    uint64_t allocations = base::HeapAllocationCount();

    EXPECT_EQ(WORDCOUNT("a\tb c", " "), 3);
    EXPECT_EQ(LOCATEWORD(2, "alpha beta", " "), 7);
    Dest dest(8);
    EXPECT_EQ(GETWORDAT(2, "alpha beta", " ", dest.Ref(), dest.Size()), 4);
    EXPECT_EQ(base::HeapAllocationCount(), allocations);

    // The knobs outlast this test, so they are put back before the block is freed.
    base::HeapResetKnobs();
    base::HeapFree(block, 16);
}

TEST(WordCountTest, MatchesPackingACopyAndScanning) {
    // Blanks and tabs are repeated so that runs of them, the input packing changes, come up often.
    // \xE9 is negative where char is signed. There is no NUL, so c_str() hands over the whole
    // line.
    const std::string alphabet = "   \t\t\tabcXYZ019+=,;.\xE9\r";
    // A fixed seed gives the same rounds on each run, so a failure can be repeated.
    std::mt19937 random(2024);
    auto pick = [&] { return alphabet[random() % alphabet.size()]; };
    for (int round = 0; round < 20000; ++round) {
        std::string line(random() % 24, ' ');
        for (char& c : line) c = pick();
        std::string delimiters(random() % 4, ' ');
        for (char& c : delimiters) c = pick();
        objects::LoadedState().AlphaMode = random() % 2;
        // ASSERT ends the test at the first mismatch instead of reporting up to 20000 of them, and
        // the message holds the whole input of that round. The unary + prints the mode as a number
        // even if its type is a character type.
        ASSERT_EQ(WORDCOUNT(line.c_str(), delimiters.c_str()), CountByPackingACopy(line, delimiters))
            << "line \"" << line << "\" delimiters \"" << delimiters << "\" alpha " << +objects::LoadedState().AlphaMode;
    }
}

// Here result is the word's length without the NUL, unlike PARSESTR: "beta" gives 4. located
// counts from 1 on the raw line, so "beta" in "alpha beta" is at 7.
struct WordAtCase {
    const char* name;
    std::string line;
    std::string delimiters;
    int16_t index;
    uint16_t size;
    int16_t result;
    const char* text;  // nullptr: nothing written
    int16_t located;   // LOCATEWORD for the same word
};

TEST(GetWordAtTest, WordsAndWhereTheyBegin) {
    // An index outside 1 to the count gives -1. An index the count allows but the scan of the raw
    // line cannot reach gives 0: "a\tb c" counts 3 words but scans as "a\tb" and "c". A word that
    // does not fit also gives -1 with nothing written, while LOCATEWORD, which has no buffer to
    // fill, still finds it.
    const std::vector<WordAtCase> cases = {
        {"second word", "alpha beta", " ", 2, 16, 4, "beta", 7},
        {"first word", "alpha beta", " ", 1, 16, 5, "alpha", 1},
        {"after leading delimiters", "  x", " ", 1, 16, 1, "x", 3},
        {"index above the count", "alpha beta", " ", 3, 16, -1, "", -1},
        {"index 0", "alpha beta", " ", 0, 16, -1, "", -1},
        {"negative index", "alpha beta", " ", -1, 16, -1, "", -1},
        {"index above the count, size 0", "alpha beta", " ", 3, 0, -1, nullptr, -1},
        {"exact fit", "alpha beta", " ", 2, 5, 4, "beta", 7},
        {"size equal to the length", "alpha beta", " ", 2, 4, -1, nullptr, 7},
        {"empty line", "", " ", 1, 16, -1, "", -1},
        // The count packs the tab into a blank, the scan does not.
        {"unpacked word 2", "a\tb c", " ", 2, 16, 1, "c", 5},
        {"counted but not found", "a\tb c", " ", 3, 16, 0, "", 0},
        {"counted but not found, size 0", "a\tb c", " ", 3, 0, -1, nullptr, 0},
        {"long line packed short", std::string(40000, '\t') + " a", " ", 1, 16, 0, "", 0},
        // Word 1 is there at once, but the line is too long to count.
        {"too long, no blank", std::string(32768, 'x'), " ", 1, 16, -1, "", -1},
        {"too long when packed", "a " + std::string(32767, 'x'), " ", 1, 16, -1, "", -1},
    };
    for (const WordAtCase& c : cases) {
        Dest dest(c.size);
        EXPECT_EQ(GETWORDAT(c.index, c.line.c_str(), c.delimiters.c_str(), dest.Ref(), dest.Size()), c.result)
            << c.name;
        ExpectDest(dest, c.text, c.name);
        EXPECT_EQ(LOCATEWORD(c.index, c.line.c_str(), c.delimiters.c_str()), c.located) << c.name;
    }
    // A missing buffer counts as one that is too small.
    EXPECT_EQ(GETWORDAT(1, "abc", " ", nullptr, 16), -1);
    EXPECT_EQ(LOCATEWORD(1, nullptr, " "), -1);
}

TEST(GetWordAtTest, LineAndDestMayBeTheSameBuffer) {
    char buffer[] = "alpha beta";
    char* pointer = buffer;
    // The word moves from offset 6 to the front of the buffer it is read from.
    EXPECT_EQ(GETWORDAT(2, buffer, " ", &pointer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "beta");
}

TEST(PackSpacesTest, Cases) {
    struct Case {
        std::string text;
        std::string packed;
    };
    const std::vector<Case> cases = {
        {"a\t\tb", "a\t\tb"},  // no blank: tabs stay
        {"  a \t b  ", " a b "},
        {"\t\ta b", " a b"},
        {"\t \t", " "},
        {" ", " "},
        {"abc", "abc"},
        {"", ""},
        {"a\r\n  b", "a\r\n b"},
    };
    for (const Case& c : cases) {
        // Exactly the text and its NUL, so packing that made the text longer would run into the
        // guard.
        Dest buffer(static_cast<uint16_t>(c.text.size() + 1));
        // Taken before the call, to compare with the pointer afterwards.
        char* text = *buffer.Ref();
        std::copy(c.text.begin(), c.text.end(), text);
        text[c.text.size()] = '\0';
        PACKSPACES(buffer.Ref());
        EXPECT_EQ(*buffer.Ref(), text) << c.text;  // the text does not move
        EXPECT_EQ(buffer.Text(), c.packed) << c.text;
        EXPECT_TRUE(buffer.GuardIntact()) << c.text;
    }
    PACKSPACES(nullptr);
    char* none = nullptr;
    PACKSPACES(&none);
    EXPECT_EQ(none, nullptr);
}

TEST(WordUtilitiesTest, WorkOnTheCallersObject) {
    // Alpha mode on in the first task's object only: each call sees its own.
    testing::TaskThread alpha_task, plain_task;
    alpha_task.Run([] {
        CREATESCROBJECT();
        objects::LoadedState().AlphaMode = 1;
    });
    plain_task.Run([] {
        CREATESCROBJECT();  // takes over the loaded flag
        objects::LoadedState().AlphaMode = 0;
    });
    // In alpha mode "G01" is the two words G and 01, so the results are a count of 2, "G" with its
    // NUL, and for word 2 of "G01 X" the length 2 at position 2. Without it "G01" is one word, and
    // word 2 is X at position 5.
    auto calls = [] {
        Dest dest(16);
        int16_t pos = 0;
        return std::vector<int>{WORDCOUNT("G01", " "), PARSESTR(&pos, "G01", " ", dest.Ref(), dest.Size()),
                                GETWORDAT(2, "G01 X", " ", dest.Ref(), dest.Size()), LOCATEWORD(2, "G01 X", " ")};
    };
    EXPECT_EQ(alpha_task.Run(calls), (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(plain_task.Run(calls), (std::vector<int>{1, 4, 1, 5}));
    // Asked again after the other task's calls, to show that they did not change this task's mode.
    EXPECT_EQ(alpha_task.Run(calls), (std::vector<int>{2, 2, 2, 2}));
}

// A start-up that could not have its result buffer (here the one after a
// WEP) leaves the calls that fill it nothing to write through.
TEST(WordUtilitiesTest, WithoutTheResultBufferTheyGiveEmptyTexts) {
    WEP(0);
    // Armed after WEP and before the first call, so that the failure falls on the buffer the next
    // start-up asks for.
    base::GlobalFailNth(1);
    Dest dest(16);
    int16_t pos = 0;
    // The same answer as for a line with no word left.
    EXPECT_EQ(PARSESTR(&pos, "abc", " ", dest.Ref(), dest.Size()), 1);
    EXPECT_EQ(pos, -1);
    ExpectDest(dest, "", "PARSESTR");

    Dest until(16);
    pos = 0;
    // The same answer as for an empty line, with pos not moved.
    EXPECT_EQ(PARSEUNTIL(&pos, "key=value", "=", until.Ref(), until.Size()), 0);
    EXPECT_EQ(pos, 0);
    ExpectDest(until, "", "PARSEUNTIL");

    EXPECT_EQ(WORDCOUNT("alpha beta", " "), 2);  // counting needs no buffer
    Dest word(16);
    // 0 and not -1: the count of 2 lets the index through, and it is the scan that then finds
    // nothing. LOCATEWORD below gives 0 for the same reason.
    EXPECT_EQ(GETWORDAT(2, "alpha beta", " ", word.Ref(), word.Size()), 0);
    ExpectDest(word, "", "GETWORDAT");
    EXPECT_EQ(LOCATEWORD(2, "alpha beta", " "), 0);
}

}  // namespace
}  // namespace rivevare
