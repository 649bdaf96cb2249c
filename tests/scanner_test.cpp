// The word scanner: its character sets, token mode, word mode, alpha mode,
// the line-length limit and the result buffer.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/char_set.h"
#include "objects/lifecycle.h"
#include "objects/script_database.h"
#include "rivevare/rivevare.h"
#include "state/object_state.h"
#include "state/result_buffer.h"
#include "words/scanner.h"

namespace rivevare::words {
namespace {

// Runs the word scanner over short lines and compares the words and positions it reports. ScanAll
// feeds each returned position into the next scan until it becomes -1, and the tables list that
// whole sequence. Delimiters and token mode are passed with each scan, but alpha mode is read from
// the loaded object's state, which outlives a scan, so the table tests set it before each case.
// The fixture starts the library before each test, which matters because the last one unloads it.
const std::string kBlanks(state::kDefaultDelimiters);  // codes 1 to 32

using Scan = std::pair<std::string, int16_t>;  // a word and the position after it

// Every scan from start until the scanner gives no word, that last scan included.
std::vector<Scan> ScanAll(std::string_view line, std::string_view delimiters, bool token_mode,
                          int16_t start = 0) {
    std::vector<Scan> scans;
    int16_t pos = start;
    // A word takes at least one character, so a line of n characters gives at most n words and one
    // empty scan. The bound of n + 2 passes makes a scanner that stops advancing fail the
    // comparison instead of looping for ever.
    for (std::size_t guard = 0; guard <= line.size() + 1; ++guard) {
        std::string_view word = ScanWord(objects::LoadedScript(), pos, line, delimiters, token_mode);
        // The word is copied because it is a view of the result buffer, which the next scan
        // overwrites.
        scans.emplace_back(std::string(word), pos);
        if (pos == -1) break;
    }
    return scans;
}

class ScannerTest : public ::testing::Test {
protected:
    void SetUp() override { objects::EnsureStarted(); }
};

TEST(CharSetTest, CodeKIsBitKMod8OfByteKDiv8) {
    // bit_cast compiles only if a CharSet is trivially copyable and exactly 32 bytes, one bit per
    // code. 'A' is 65, so it is bit 1 of byte 8; 0xFF is 255, bit 7 of byte 31.
    auto bytes = std::bit_cast<std::array<std::uint8_t, 32>>(base::CharSet::Of("A\xFF"));
    std::array<std::uint8_t, 32> expected{};
    expected[65 / 8] = 1 << (65 % 8);
    expected[31] = 0x80;
    EXPECT_EQ(bytes, expected);
}

TEST(CharSetTest, OperatorAndLetterSetsHoldExactlyTheirCharacters) {
    const std::string operators = "!\"#$%&'()*+,-/:;<=>@[]^{}";
    for (int code = 0; code < 256; ++code) {
        // Codes above 127 turn negative where char is signed, so the loop also checks that
        // Contains treats its argument as an unsigned code.
        char c = static_cast<char>(code);
        bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        EXPECT_EQ(kOperatorCharSet.Contains(c), operators.find(c) != std::string::npos) << code;
        EXPECT_EQ(kLetterSet.Contains(c), letter) << code;
    }
}

// name only labels a failure. alpha_mode goes into the object's state, while the other inputs are
// passed to ScanAll.
struct ScanCase {
    const char* name;
    std::string line;
    std::string delimiters;
    bool token_mode;
    bool alpha_mode;
    int16_t start;
    std::vector<Scan> scans;
};

TEST_F(ScannerTest, WordsAndPositions) {
    // A position points just after the word, and the next scan skips the delimiters there: in the
    // first line "LET" ends at 3, and the scan from 3 passes the blank and gives "A", ending at 5.
    // In token mode an operator is a word by itself; in alpha mode each letter is. The literal
    // "\xE9\xC4" "1" is split because a hex escape would otherwise take in the digit.
    const std::vector<ScanCase> cases = {
        {"token mode", "LET A=B+12.5 ;x", kBlanks, true, false, 0,
         {{"LET", 3}, {"A", 5}, {"=", 6}, {"B", 7}, {"+", 8}, {"12.5", 12}, {";", 14}, {"x", 15}, {"", -1}}},
        {"word mode", "LET A=B+12.5 ;x", kBlanks, false, false, 0,
         {{"LET", 3}, {"A=B+12.5", 12}, {";x", 15}, {"", -1}}},
        {"alpha, token mode", "G01X10.5", kBlanks, true, true, 0,
         {{"G", 1}, {"01", 3}, {"X", 4}, {"10.5", 8}, {"", -1}}},
        {"alpha, word mode", "G01X10.5", kBlanks, false, true, 0,
         {{"G", 1}, {"01", 3}, {"X", 4}, {"10.5", 8}, {"", -1}}},
        {"two-character operators split", "a==b", kBlanks, true, false, 0,
         {{"a", 1}, {"=", 2}, {"=", 3}, {"b", 4}, {"", -1}}},
        {"the point breaks nothing", "x.y 12.5", kBlanks, true, false, 0, {{"x.y", 3}, {"12.5", 8}, {"", -1}}},
        {"non-operators stay in words", "a?b\\c_d`e|f~g", kBlanks, true, false, 0, {{"a?b\\c_d`e|f~g", 13}, {"", -1}}},
        {"word mode keeps operators", "A=B+1", kBlanks, false, false, 0, {{"A=B+1", 5}, {"", -1}}},
        {"only ASCII letters break", "X\xE9\xC4" "1", kBlanks, false, true, 0, {{"X", 1}, {"\xE9\xC4" "1", 4}, {"", -1}}},
        {"from the middle", "LET A=B", kBlanks, true, false, 3, {{"A", 5}, {"=", 6}, {"B", 7}, {"", -1}}},
        {"operator right at the start", "(x)", kBlanks, true, false, 0, {{"(", 1}, {"x", 2}, {")", 3}, {"", -1}}},
        {"trailing delimiters", "a  ", kBlanks, false, false, 0, {{"a", 1}, {"", -1}}},
        {"empty line", "", kBlanks, true, false, 0, {{"", -1}}},
        {"only delimiters", "   ", kBlanks, false, false, 0, {{"", -1}}},
        {"empty delimiters", "a b", "", false, false, 0, {{"", -1}}},
        {"negative position", "a b", kBlanks, false, false, -1, {{"", -1}}},
        {"position at the end", "a b", kBlanks, false, false, 3, {{"", -1}}},
        {"position beyond the end", "a b", kBlanks, false, false, 40, {{"", -1}}},
        {"chosen delimiters", "a,b;;c d", ",;", false, false, 0, {{"a", 1}, {"b", 3}, {"c d", 8}, {"", -1}}},
        // A character that is a delimiter and a break character at once
        // neither separates nor forms a word: the scans end on it.
        {"letter delimiter in alpha mode", "1a2", "a", false, true, 0, {{"1", 1}, {"", -1}}},
        {"letter delimiter at the start", " a2", " a", false, true, 0, {{"", -1}}},
        {"operator delimiter in token mode", "x+y", "+", true, false, 0, {{"x", 1}, {"", -1}}},
    };
    for (const ScanCase& c : cases) {
        // Written for each case, also when it is off, so that the mode of the case before does not
        // carry over.
        objects::LoadedState().AlphaMode = c.alpha_mode ? 1 : 0;
        EXPECT_EQ(ScanAll(c.line, c.delimiters, c.token_mode, c.start), c.scans) << c.name;
    }
}

TEST_F(ScannerTest, ReusedSetsFollowDelimitersAndModes) {
    // The same scans in an order that changes one key of the sets at a time.
    const std::string line = "ab,c d+e";
    struct Step {
        std::string delimiters;
        bool token_mode;
        uint8_t alpha_mode;
        std::vector<Scan> scans;
    };
    const std::string long_delimiters = std::string(100, ',') + " ";  // too long to be kept
    // The first delimiter set comes back after others, so a set left from an earlier step would
    // give the wrong words. The two long lists have 101 characters each and differ only in the
    // last, a blank or a plus: comparing just their length or beginning would confuse them.
    const std::vector<Step> steps = {
        {" ", false, 0, {{"ab,c", 4}, {"d+e", 8}, {"", -1}}},
        {",", false, 0, {{"ab", 2}, {"c d+e", 8}, {"", -1}}},
        {" ", false, 0, {{"ab,c", 4}, {"d+e", 8}, {"", -1}}},
        {" ", true, 0, {{"ab", 2}, {",", 3}, {"c", 4}, {"d", 6}, {"+", 7}, {"e", 8}, {"", -1}}},
        {" ", true, 1, {{"a", 1}, {"b", 2}, {",", 3}, {"c", 4}, {"d", 6}, {"+", 7}, {"e", 8}, {"", -1}}},
        {" ", false, 1, {{"a", 1}, {"b", 2}, {",", 3}, {"c", 4}, {"d", 6}, {"+", 7}, {"e", 8}, {"", -1}}},
        {long_delimiters, false, 0, {{"ab", 2}, {"c", 4}, {"d+e", 8}, {"", -1}}},
        {std::string(100, ',') + "+", false, 0, {{"ab", 2}, {"c d", 6}, {"e", 8}, {"", -1}}},
        {" ", false, 0, {{"ab,c", 4}, {"d+e", 8}, {"", -1}}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        objects::LoadedState().AlphaMode = steps[i].alpha_mode;
        EXPECT_EQ(ScanAll(line, steps[i].delimiters, steps[i].token_mode), steps[i].scans) << "step " << i;
    }
}

TEST_F(ScannerTest, LinesUpTo32767CharactersAreScanned) {
    // 32767 is the largest int16_t, so it is the longest line whose end a position can still
    // express.
    std::string line(32767, 'w');
    int16_t pos = 0;
    std::string_view word = ScanWord(objects::LoadedScript(), pos, line, kBlanks, false);
    EXPECT_EQ(word.size(), 32767u);
    EXPECT_EQ(pos, 32767);
    // Scanning again from the end gives no word and turns the position into -1.
    EXPECT_EQ(ScanWord(objects::LoadedScript(), pos, line, kBlanks, false), "");
    EXPECT_EQ(pos, -1);

    line.push_back('w');
    pos = 0;
    // With one character more the whole line is refused, and no shortened word is given.
    EXPECT_EQ(ScanWord(objects::LoadedScript(), pos, line, kBlanks, false), "");
    EXPECT_EQ(pos, -1);
}

TEST_F(ScannerTest, BoundedLineReadsEnoughToRefuse) {
    std::string huge(100000, 'w');
    // The view stops at 32768 characters, one over the limit. Cut at 32767, an overlong line would
    // look like a valid one and be scanned; this way ScanWord still sees that it is too long.
    EXPECT_EQ(BoundedLine(huge.c_str()).size(), 32768u);
    EXPECT_EQ(BoundedLine("LET A"), "LET A");
    EXPECT_EQ(BoundedLine(nullptr), "");
    int16_t pos = 0;
    EXPECT_EQ(ScanWord(objects::LoadedScript(), pos, BoundedLine(huge.c_str()), kBlanks, true), "");
    EXPECT_EQ(pos, -1);
}

TEST_F(ScannerTest, TheWordLivesInTheResultBufferUntilTheNextScan) {
    int16_t pos = 0;
    std::string_view word = ScanWord(objects::LoadedScript(), pos, "first second", kBlanks, false);
    char* buffer = state::ResultBuffer();
    // This compares addresses, not text: the word has to be a view of the buffer itself.
    // EXPECT_STREQ then reads the buffer as a C string, so it also needs the closing zero.
    EXPECT_EQ(word.data(), buffer);
    EXPECT_STREQ(buffer, "first");

    // Every scan empties the buffer first, also one that finds nothing.
    pos = -1;
    // The earlier word still points into the buffer, so its text is gone after this scan even
    // though nothing was found.
    ScanWord(objects::LoadedScript(), pos, "first second", kBlanks, false);
    EXPECT_STREQ(buffer, "");
}

TEST_F(ScannerTest, AfterUnloadThereIsNoWord) {
    // Unloading leaves no script to scan for, and the scan must still end in the usual way, with
    // an empty word and -1. The SetUp of a later test starts the library again.
    WEP(0);
    int16_t pos = 0;
    EXPECT_EQ(ScanWord(objects::LoadedScript(), pos, "LET A", kBlanks, true), "");
    EXPECT_EQ(pos, -1);
}

}  // namespace
}  // namespace rivevare::words
