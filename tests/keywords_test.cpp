// The keyword table: adding with its refusals and their order, the lookups
// between names and tokens, emptying, several tasks, and the name index
// against a plain scan.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/object_state.h"
#include "frame/script_database.h"
#include "rivevare/rivevare.h"
#include "support/keyword_scan.h"
#include "support/task_thread.h"
#include "tokens/keyword_index.h"
#include "tokens/keywords.h"

namespace rivevare::tokens {
namespace {

using testing::TaskThread;

// The result is filled with 0xAB first, so an empty string comes back only if GETKEYWORD itself
// wrote a length of 0; an untouched buffer would give 171 characters.
std::string Keyword(int16_t n) {
    ShortText result;
    std::memset(&result, 0xAB, sizeof result);
    GETKEYWORD(&result, n);
    return std::string(result.chars, result.length);
}

// Beyond the name, this checks the terminator: a NUL must follow the text unless the length is
// 255. The 0xAB filling means that NUL can only come from the call.
std::string TokenKeyword(int16_t token) {
    ShortText result;
    std::memset(&result, 0xAB, sizeof result);
    GETTOKENKEYWORD(&result, token);
    EXPECT_TRUE(result.length == 255 || result.chars[result.length] == '\0') << token;
    return std::string(result.chars, result.length);
}

// Writes a record straight into the table, as a keyword file may hold it.
void PutRecord(int record, std::string_view name, int16_t token) {
    // Only the name's bytes, its length and the token are written. LastKeywordIndex and the name
    // index know nothing of it, so the caller must set the first and call InvalidateKeywordIndex
    // before any lookup. The name's size is not checked here, so it has to fit the field.
    KeywordEntry& entry = Working().Keywords[record];
    std::memcpy(entry.Name.chars, name.data(), name.size());
    entry.Name.length = static_cast<uint8_t>(name.size());
    entry.Token = token;
}

// Needs an empty table, since ADDKEYWORD must return exactly i, the zero-based place of the new
// record. A failed ASSERT leaves only this helper, not the test that called it.
void AddKeywords(int count, int16_t first_token) {
    for (int i = 0; i < count; ++i) {
        std::string name = "K" + std::to_string(i);
        ASSERT_EQ(ADDKEYWORD(name.c_str(), static_cast<int16_t>(first_token + i)), i);
    }
}

// The result is what ADDKEYWORD returns: the zero-based place of the new record, or a negative
// code for the refusal.
struct AddCase {
    const char* name;
    int16_t token;
    int16_t result;
};

// Names with two faults show which test comes first. The 17-letter name with token 10 gives -4, so
// length precedes the token; "A B" with 10 gives -5, so the token precedes the blank. "+" gives -3
// although it is no valid name, so the lookup precedes the check of the characters.
TEST(KeywordsTest, AddRefusesInTheOrderOfItsTests) {
    ASSERT_EQ(ADDKEYWORD("print", 100), 0);
    const AddCase cases[] = {
        {"Print", 101, -3},
        {"SIN", 100, -3},
        {"sqrt", 100, -3},
        {"+", 100, -3},
        {"(", 100, -3},
        {",", 100, -3},
        {"1ST", 100, -2},
        {"1", 100, -2},
        {"A-B", 100, -2},
        {"A.B", 100, -2},
        {"A\tB", 100, -2},
        {"A\x80", 100, -2},
        {"A B", 100, -2},
        {"SIN ", 100, -2},   // the blank is tested before the lookup
        {"", 100, -2},
        {nullptr, 100, -2},
        {"MY_KEY", 31, -5},
        {"MY_KEY", -1, -5},
        {"A B", 10, -5},     // the token is tested before the blank
        {"PRINT", 10, -5},   // and before the lookup
        {"ABCDEFGHIJKLMNOPQ", 100, -4},
        {"ABCDEFGHIJKLMNOPQ", 10, -4},
    };
    for (const AddCase& c : cases) {
        EXPECT_EQ(ADDKEYWORD(c.name, c.token), c.result) << (c.name ? c.name : "NULL") << " " << c.token;
    }
    // A refusal must leave no trace: the count still covers only the first keyword, and its record
    // is unchanged.
    EXPECT_EQ(KEYWORDCOUNT(), 1);
    EXPECT_EQ(Keyword(1), "PRINT");
}

TEST(KeywordsTest, AddAcceptsAndStoresUpperCase) {
    const struct {
        const char* name;
        int16_t token;
        const char* stored;
    } cases[] = {
        {"print", 100, "PRINT"},
        {"x", 200, "X"},           // a one-character keyword is never found by name,
        {"X", 201, "X"},           // so it can be added twice
        {"_", 300, "_"},
        {"my_key", 32, "MY_KEY"},  // a token in the built-in range
        {"abcdefghijklmnop", 32767, "ABCDEFGHIJKLMNOP"},
        {"\xe9t\xe9", 400, "\xc9T\xc9"},
        {"a\xb2", 401, "A\xb2"},
    };
    // ADDKEYWORD answers with a place counted from 0 while GETKEYWORD takes a number counted from
    // 1. The increment between the two turns one into the other: "print" is added at 0 and read
    // back as keyword 1. After the loop the index equals the number of keywords added.
    int16_t index = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(ADDKEYWORD(c.name, c.token), index) << c.name;
        EXPECT_EQ(Keyword(++index), c.stored);
    }
    EXPECT_EQ(KEYWORDCOUNT(), index);
}

TEST(KeywordsTest, TheFullTableRefusesBeforeTheOtherTests) {
    // The tokens run from 1000 to 1255, so the last name, K255, stands for 1000 + 255.
    AddKeywords(256, 1000);
    // A name that is too long is still refused with -4 even here; the other refusals give way to
    // -1, whatever else is wrong with the name or token.
    const AddCase cases[] = {
        {"NEW", 100, -1}, {"NEW", 10, -1}, {"A B", 100, -1}, {"K0", 100, -1},
        {"SIN", 100, -1}, {"", 100, -1},   {"ABCDEFGHIJKLMNOPQ", 100, -4},
    };
    for (const AddCase& c : cases) EXPECT_EQ(ADDKEYWORD(c.name, c.token), c.result) << c.name;
    EXPECT_EQ(KEYWORDCOUNT(), 256);
    EXPECT_EQ(Keyword(256), "K255");
    EXPECT_EQ(GETKEYWORDTOKEN("K255"), 1255);
    EXPECT_EQ(TokenKeyword(1255), "K255");
}

// Lookup by name is exact: ADDKEYWORD stored "print" as "PRINT", so the lower-case spelling finds
// nothing, and neither does a shorter or longer word. A single character matches an operator only,
// which is why "X" gives -1 although a record holds it.
TEST(KeywordsTest, NamesToTokens) {
    ASSERT_EQ(ADDKEYWORD("print", 100), 0);
    ASSERT_EQ(ADDKEYWORD("ABCDEFGHIJKLMNOP", 101), 1);
    ASSERT_EQ(ADDKEYWORD("X", 200), 2);
    const struct {
        const char* name;
        int16_t token;
    } cases[] = {
        {"PRINT", 100}, {"print", -1}, {"PRIN", -1}, {"PRINTS", -1},
        {"ABS", 32},    {"abs", -1},   {"SQRT", 40}, {"SQ", -1},
        {"+", 1},       {"(", 13},     {",", 25},    {"X", -1},
        {"", -1},       {nullptr, -1}, {"ABCDEFGHIJKLMNOP", 101},
        {"ABCDEFGHIJKLMNOPQ", -1},  // longer than 16: not cut, refused
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GETKEYWORDTOKEN(c.name), c.token) << (c.name ? c.name : "NULL");
    }
    // The internal lookup cuts instead; the tokenizer hands it whole words.
    EXPECT_EQ(LookupKeywordName("ABCDEFGHIJKLMNOPQRS"), 101);
    EXPECT_EQ(LookupKeywordName("SQRT"), 40);
}

// Which source answers depends on the token. LOG with 35 does not displace the built-in EXP, and
// 50 and 99 give an empty name although records hold them, while 100 is found in the table. For
// the shared token 300 the earlier record wins. 288 is 256 + 32, so a lookup that looked at the
// low byte alone would wrongly answer ABS.
TEST(KeywordsTest, TokensToNames) {
    ASSERT_EQ(ADDKEYWORD("PRINT", 100), 0);
    ASSERT_EQ(ADDKEYWORD("LOG", 35), 1);
    ASSERT_EQ(ADDKEYWORD("FIFTY", 50), 2);
    ASSERT_EQ(ADDKEYWORD("LAST", 99), 3);
    ASSERT_EQ(ADDKEYWORD("FIRST", 300), 4);
    ASSERT_EQ(ADDKEYWORD("SECOND", 300), 5);
    const struct {
        int16_t token;
        const char* name;
    } cases[] = {
        {1, "+"},      {2, "-"},     {5, "\""},    {6, "'"},       {13, "("},
        {16, "@"},     {24, ">"},    {25, ","},    {0, ""},        {26, ""},
        {31, ""},      {41, ""},     {50, ""},     {99, ""},       {32, "ABS"},
        {33, "ARCTAN"}, {35, "EXP"}, {40, "SQRT"}, {100, "PRINT"}, {300, "FIRST"},
        {288, ""},     {-1, ""},     {32767, ""},  {-32768, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TokenKeyword(c.token), c.name) << c.token;
    // In the other direction the token's range does not matter: a stored name gives its token even
    // where that token does not lead back to the name.
    EXPECT_EQ(GETKEYWORDTOKEN("LOG"), 35);
    EXPECT_EQ(GETKEYWORDTOKEN("FIFTY"), 50);
    ASSERT_EQ(ADDKEYWORD("T288", 288), 6);
    EXPECT_EQ(TokenKeyword(288), "T288");
}

TEST(KeywordsTest, EveryOperatorCharacterHasItsPlace) {
    std::string_view operators = "+-*/\"';:[]{}()!@#$%^&=<>,";
    for (size_t i = 0; i < operators.size(); ++i) {
        // Tokens of operators are their places counted from 1: "+" at 0 is token 1, and "," at 24
        // is token 25.
        int16_t token = static_cast<int16_t>(i + 1);
        std::string name(1, operators[i]);
        EXPECT_EQ(TokenKeyword(token), name);
        EXPECT_EQ(GETKEYWORDTOKEN(name.c_str()), token) << name;
    }
}

// Two keywords may share a token, as only names are tested for being taken. Numbers below 1 or
// above the count give an empty name.
TEST(KeywordsTest, KeywordNumbersCountFromOne) {
    ASSERT_EQ(ADDKEYWORD("ONE", 100), 0);
    ASSERT_EQ(ADDKEYWORD("TWO", 100), 1);
    const struct {
        int16_t n;
        const char* name;
    } cases[] = {{1, "ONE"}, {2, "TWO"}, {0, ""}, {-1, ""}, {3, ""}, {256, ""}, {-32768, ""}};
    for (const auto& c : cases) EXPECT_EQ(Keyword(c.n), c.name) << c.n;
    // No expectation follows these calls; the test is that they return when there is no result to
    // write to.
    GETKEYWORD(nullptr, 1);
    GETTOKENKEYWORD(nullptr, 1);
}

TEST(KeywordsTest, ZapKeepsTheRecordsBytesForTheNextAdd) {
    ASSERT_EQ(ADDKEYWORD("ALPHABET", 100), 0);
    ASSERT_EQ(ADDKEYWORD("BETA", 101), 1);
    // Marks in the two fields that ADDKEYWORD takes no value for, so the checks below can tell
    // whether emptying or adding touched them.
    Working().Keywords[0].ExtraWord = 0xBEEF;
    Working().Keywords[0].ExtraLong = 0xDEADBEEF;
    ZAPKEYWORDS();
    EXPECT_EQ(KEYWORDCOUNT(), 0);
    EXPECT_EQ(Keyword(1), "");
    EXPECT_EQ(GETKEYWORDTOKEN("ALPHABET"), -1);
    EXPECT_EQ(TokenKeyword(100), "");

    ASSERT_EQ(ADDKEYWORD("ZETA", 200), 0);
    const KeywordEntry& entry = Working().Keywords[0];
    EXPECT_EQ(testing::RecordName(entry), "ZETA");
    // The four letters of ZETA cover ALPH of ALPHABET, and ABET remains behind them. The stored
    // length of 4 keeps that rest out of the name.
    EXPECT_EQ(std::string_view(entry.Name.chars, 8), "ZETAABET");  // bytes after the name stay
    // The unary plus hands the macro a temporary value instead of a reference to the record's
    // field.
    EXPECT_EQ(+entry.Token, 200);
    EXPECT_EQ(+entry.ExtraWord, 0xBEEF);
    EXPECT_EQ(+entry.ExtraLong, 0xDEADBEEFu);
    EXPECT_EQ(GETKEYWORDTOKEN("ZETA"), 200);
    // BETA was the second record before the table was emptied and now lies beyond the count, so it
    // must neither be found nor make the next add fail as a name already taken.
    EXPECT_EQ(GETKEYWORDTOKEN("BETA"), -1);
    EXPECT_EQ(ADDKEYWORD("BETA", 201), 1);
}

// Records as a keyword file may hold them: lower case, repeated names, an
// empty name, a built-in name, tokens below 32 and negative.
TEST(KeywordsTest, LoadedRecordsAreFoundAsTheyAre) {
    PutRecord(0, "print", 100);
    PutRecord(1, "DUP", -7);
    PutRecord(2, "DUP", 500);
    PutRecord(3, "", 600);
    PutRecord(4, "X", 700);
    PutRecord(5, "ABS", 800);
    PutRecord(6, "LOW", 5);
    // This is the place of the last record, not a count: 6 stands for seven records.
    Working().LastKeywordIndex = 6;
    InvalidateKeywordIndex();

    EXPECT_EQ(GETKEYWORDTOKEN("print"), 100);
    EXPECT_EQ(GETKEYWORDTOKEN("PRINT"), -1);
    // Of two records with the same name, the first one answers.
    EXPECT_EQ(GETKEYWORDTOKEN("DUP"), -7);
    EXPECT_EQ(GETKEYWORDTOKEN(""), 600);
    EXPECT_EQ(GETKEYWORDTOKEN("X"), -1);
    // Built-in names come before the table, so the record's 800 is not reached by name, though
    // token 800 still leads to the record below.
    EXPECT_EQ(GETKEYWORDTOKEN("ABS"), 32);
    EXPECT_EQ(GETKEYWORDTOKEN("LOW"), 5);
    EXPECT_EQ(TokenKeyword(-7), "DUP");
    EXPECT_EQ(TokenKeyword(500), "DUP");
    EXPECT_EQ(TokenKeyword(700), "X");
    EXPECT_EQ(TokenKeyword(800), "ABS");
    // Token 5 belongs to an operator character, which hides the record LOW in this direction.
    EXPECT_EQ(TokenKeyword(5), "\"");

    // Only a name that stands for a token of 0 or more is taken.
    EXPECT_EQ(ADDKEYWORD("LOW", 900), -3);
    // The lookup gives DUP's first token, -7, which counts as not found, so the name is added
    // again; the first record still answers afterwards.
    EXPECT_EQ(ADDKEYWORD("DUP", 900), 7);
    // The name is put in upper case before it is looked up, and PRINT does not match the loaded
    // lower-case "print".
    EXPECT_EQ(ADDKEYWORD("print", 901), 8);
    // The loaded empty name stands for 600 and would give -3, so the -2 shows that emptiness is
    // tested before the lookup.
    EXPECT_EQ(ADDKEYWORD("", 902), -2);
    EXPECT_EQ(GETKEYWORDTOKEN("DUP"), -7);
    EXPECT_EQ(GETKEYWORDTOKEN("PRINT"), 901);
}

// Letters above 0x7F do not follow one fixed distance: 0xE0 becomes 0xC0, but 0xFF becomes 0x9F
// and 0x9A becomes 0x8A, while 0xDF and 0xB5 stay as they are. The text with the NUL inside is
// built with its length, as a plain literal would already end there.
TEST(KeywordsTest, UpperShortTextStopsAtNulAnd255) {
    const struct {
        std::string text;
        std::string upper;
    } cases[] = {
        {"print", "PRINT"},
        {"Mixed_Case1+", "MIXED_CASE1+"},
        {std::string("ab\0cd", 5), "AB"},
        {"\xe0\xe9\xff\x9a\x9c\xdf\xb5", "\xc0\xc9\x9f\x8a\x8c\xdf\xb5"},
        {"", ""},
        {std::string(300, 'q'), std::string(255, 'Q')},
    };
    for (const auto& c : cases) {
        ShortText upper;
        std::memset(&upper, 0xAB, sizeof upper);
        UpperShortText(c.text, upper);
        EXPECT_EQ(std::string(upper.chars, upper.length), c.upper) << c.text;
    }
}

TEST(KeywordsTest, ValidNames) {
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"A", true},      {"_", true},     {"A1", true},   {"_1", true},   {"\xc9T\xc9", true},
        {"\xb2X", true},  {"abc", true},   {"1A", false},  {"9", false},   {"", false},
        {"A-B", false},   {"A B", false},  {"A$", false},  {"A\x80", false},
        {"ABCDEFGHIJKLMNOP-", true},  // cut to 16 first
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidKeywordName(c.name), c.valid) << c.name;
}

TEST(KeywordsTest, EveryTaskHasItsOwnTable) {
    TaskThread first, second;
    ASSERT_EQ(first.Run(CREATESCROBJECT), 0);
    ASSERT_EQ(second.Run(CREATESCROBJECT), 1);
    // Tables of the same size holding other names, or the same names at
    // other places: after each swap a lookup sees only the caller's table.
    EXPECT_EQ(first.Run([] { return ADDKEYWORD("PRINT", 100); }), 0);
    EXPECT_EQ(second.Run([] { return ADDKEYWORD("LIST", 201); }), 0);
    EXPECT_EQ(first.Run([] { return GETKEYWORDTOKEN("PRINT"); }), 100);
    EXPECT_EQ(second.Run([] { return GETKEYWORDTOKEN("LIST"); }), 201);
    // Both tables hold one record at this point, so an index kept from the other task could not be
    // told by size; PRINT must be missing here.
    EXPECT_EQ(second.Run([] { return GETKEYWORDTOKEN("PRINT"); }), -1);
    EXPECT_EQ(first.Run([] { return ADDKEYWORD("LIST", 101); }), 1);
    EXPECT_EQ(second.Run([] { return ADDKEYWORD("PRINT", 200); }), 1);
    EXPECT_EQ(first.Run([] { return GETKEYWORDTOKEN("PRINT"); }), 100);
    EXPECT_EQ(second.Run([] { return GETKEYWORDTOKEN("PRINT"); }), 200);
    EXPECT_EQ(first.Run([] { return GETKEYWORDTOKEN("LIST"); }), 101);
    EXPECT_EQ(first.Run(KEYWORDCOUNT), 2);
    EXPECT_EQ(second.Run([] { return TokenKeyword(201); }), "LIST");
    EXPECT_EQ(first.Run([] { return TokenKeyword(201); }), "");
    // Emptying reaches only the caller's table; the first task's keywords must survive it.
    second.Run(ZAPKEYWORDS);
    EXPECT_EQ(first.Run([] { return GETKEYWORDTOKEN("PRINT"); }), 100);
    EXPECT_EQ(second.Run([] { return GETKEYWORDTOKEN("PRINT"); }), -1);
    EXPECT_EQ(second.Run(KEYWORDCOUNT), 0);

    // A repeated creation empties the task's table.
    EXPECT_EQ(first.Run(CREATESCROBJECT), 0);
    EXPECT_EQ(first.Run([] { return GETKEYWORDTOKEN("PRINT"); }), -1);
    EXPECT_EQ(first.Run([] { return ADDKEYWORD("PRINT", 300); }), 0);
    EXPECT_EQ(first.Run([] { return GETKEYWORDTOKEN("PRINT"); }), 300);
}

// The index knows the table it was built on by the working generation, which
// grows with every swap of objects: as many swaps as bring a 32-bit count
// round must not make another object's table of the same size pass for it.
TEST(KeywordsTest, TheIndexTellsTablesApartAfter2To32Swaps) {
    TaskThread first, second;
    ASSERT_EQ(first.Run(CREATESCROBJECT), 0);
    ASSERT_EQ(second.Run(CREATESCROBJECT), 1);
    EXPECT_EQ(second.Run([] { return ADDKEYWORD("LIST", 201); }), 0);
    EXPECT_EQ(first.Run([] { return ADDKEYWORD("PRINT", 100); }), 0);
    // The lookup comes first so that the index is built on this task's table; the generation read
    // after it is then the one the index remembers.
    std::uint64_t built = first.Run([] {
        EXPECT_EQ(GETKEYWORDTOKEN("PRINT"), 100);
        return frame::WorkingGeneration();
    });
    frame::detail::working_generation = built + (std::uint64_t{1} << 32) - 1;  // the swaps but one
    // This call swaps the second object in, bringing the generation to built + 2^32, whose low 32
    // bits equal those of built. With one record in each table, an index comparing only those bits
    // would search the first task's names and miss LIST.
    EXPECT_EQ(second.Run([] { return GETKEYWORDTOKEN("LIST"); }), 201);
    EXPECT_EQ(first.Run([] { return GETKEYWORDTOKEN("PRINT"); }), 100);
}

TEST(KeywordsTest, ATaskWithoutAnObjectWorksOnTheLoadedOne) {
    TaskThread owner, guest;
    ASSERT_EQ(owner.Run(CREATESCROBJECT), 0);
    // The guest has created no object, so its keyword goes into the owner's table, which the
    // creation just before left loaded.
    EXPECT_EQ(guest.Run([] { return ADDKEYWORD("GUEST", 100); }), 0);
    EXPECT_EQ(owner.Run([] { return GETKEYWORDTOKEN("GUEST"); }), 100);
    EXPECT_EQ(owner.Run(KEYWORDCOUNT), 1);
}

// Random tables written straight into the working state, then grown by
// ADDKEYWORD: the indexed lookup gives the plain scan's answer every time.
TEST(KeywordsTest, IndexedLookupAgreesWithTheScan) {
    // The fixed seed makes each run draw the same tables, so a failing round can be repeated.
    testing::RandomKeywords random(20240611);
    auto check = [&](int round) {
        for (int probe = 0; probe < 200; ++probe) {
            // About half of the probes take a name from the whole array, including records past
            // the count. Those left by earlier rounds must not be found, unless the scan finds the
            // same name elsewhere.
            std::string name = random.Below(2) == 0
                                   ? std::string(testing::RecordName(
                                         Working().Keywords[random.Below(kMaxKeywords)]))
                                   : random.Name();
            ASSERT_EQ(LookupKeywordName(name), testing::ScanKeywordName(name))
                << "round " << round << " name '" << name << "'";
        }
    };
    for (int round = 0; round < 300; ++round) {
        int count = random.Below(kMaxKeywords + 1);
        for (int i = 0; i < count; ++i) Working().Keywords[i] = random.Record();
        // A count of 0 gives -1, the empty table.
        Working().LastKeywordIndex = static_cast<int16_t>(count - 1);
        InvalidateKeywordIndex();
        check(round);
        // The index is not invalidated by hand after these adds, so the next check shows whether
        // ADDKEYWORD keeps it in step with the table.
        for (int added = 0; added < 20; ++added) {
            std::string name = random.Name();
            // Tokens start at 32, the lowest ADDKEYWORD accepts, so no add is refused for its
            // token; a full table, or a name that is taken or invalid, may still refuse.
            int16_t result = ADDKEYWORD(name.c_str(), static_cast<int16_t>(32 + random.Below(1000)));
            if (result >= 0) {
                EXPECT_EQ(result, KEYWORDCOUNT() - 1);
            }
        }
        check(round);
        // After emptying, the old records are still in the array, and the last check makes sure
        // that the index does not answer from them.
        if (random.Below(4) == 0) ZAPKEYWORDS();
        check(round);
    }
}

}  // namespace
}  // namespace rivevare::tokens
