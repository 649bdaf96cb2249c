// The tokenizer through the C interface: lines as tables of tokens with
// their codes and positions, and the classification of words against plain
// scans of the tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ansi.h"
#include "base/names.h"
#include "base/short_text.h"
#include "objects/script_database.h"
#include "rivevare/rivevare.h"
#include "state/object_state.h"
#include "state/word_classes.h"
#include "support/fork_and_wait.h"
#include "support/keyword_scan.h"
#include "support/task_thread.h"

namespace rivevare {
namespace {

struct Token {
    std::string text;
    int16_t code;
    int16_t pos;  // the position after it
    bool operator==(const Token&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Token& token) {
    return out << "{\"" << token.text << "\", " << token.code << ", " << token.pos << "}";
}

// Every token of line from position 0, up to and including the first -1.
std::vector<Token> Tokens(const std::string& line) {
    std::vector<Token> tokens;
    int16_t pos = 0;
    for (int guard = 0; guard < 1000; ++guard) {
        ShortText text;
        int16_t code = 99;
        NEXTTOKEN(&text, &pos, line.c_str(), &code);
        tokens.push_back({std::string(text.chars, text.length), code, pos});
        if (code == NT_PAST_EOF || code == NT_NO_KEYWORDS) break;
    }
    return tokens;
}

class TokenizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(CREATESCROBJECT(), 0);
        ASSERT_EQ(ADDKEYWORD("PRINT", 100), 0);
        ASSERT_EQ(ADDKEYWORD("LET", 101), 1);
        ASSERT_EQ(ADDVARIABLE("X", 2, "0"), 0);
    }
};

TEST_F(TokenizerTest, LinesGiveTheirTokens) {
    struct Case {
        std::string line;
        std::vector<Token> tokens;
    };
    const Case cases[] = {
        {"LET X = 3.5", {{"LET", 101, 3}, {"X", -5, 5}, {"=", 22, 7}, {"3.5", -9, 11}, {"", -1, -1}}},
        {"print \"a b\";", {{"print", 100, 5}, {"a b", -10, 11}, {";", 7, 12}, {"", -1, -1}}},
        {"PRINT'it''s'", {{"PRINT", 100, 5}, {"it", -10, 9}, {"s", -10, -1}, {"", -1, -1}}},
        {"sqrt(2)", {{"sqrt", -11, 4}, {"(", 13, 5}, {"2", -9, 6}, {")", 14, 7}, {"", -1, -1}}},
        {"Y", {{"Y", -3, 1}, {"", -1, -1}}},
        {"\"", {{"", -10, -1}, {"", -1, -1}}},
        {"", {{"", -1, -1}}},
        {"   ", {{"", -1, -1}}},
        {"a==b", {{"a", -3, 1}, {"=", 22, 2}, {"=", 22, 3}, {"b", -3, 4}, {"", -1, -1}}},
        {"1.2.3 . 1E5", {{"1.2.3", -9, 5}, {".", -9, 7}, {"1E5", -3, 11}, {"", -1, -1}}},
        {"x\"open", {{"x", -5, 1}, {"open", -10, -1}, {"", -1, -1}}},  // an open string runs to the end
        {"'a\"b' +", {{"a\"b", -10, 5}, {"+", 1, 7}, {"", -1, -1}}},
        {"{[@#$%^&!:,]}<>*/-",
         {{"{", 11, 1}, {"[", 9, 2}, {"@", 16, 3}, {"#", 17, 4}, {"$", 18, 5}, {"%", 19, 6},
          {"^", 20, 7}, {"&", 21, 8}, {"!", 15, 9}, {":", 8, 10}, {",", 25, 11}, {"]", 10, 12},
          {"}", 12, 13}, {"<", 23, 14}, {">", 24, 15}, {"*", 3, 16}, {"/", 4, 17}, {"-", 2, 18},
          {"", -1, -1}}},
        {"pi Abs SQR", {{"pi", -11, 2}, {"Abs", -11, 6}, {"SQR", -11, 10}, {"", -1, -1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Tokens(c.line), c.tokens) << '"' << c.line << '"';
}

TEST_F(TokenizerTest, VariablesByTheirTypes) {
    ADDVARIABLE("start", 6, "10");
    ADDVARIABLE("fn", 5, "");
    ADDVARIABLE("proc", 4, "");
    ADDVARIABLE("text", 0, "");
    ADDVARIABLE("r", 3, "1.5");
    EXPECT_EQ(Tokens("START fn PROC Text r x"),
              (std::vector<Token>{{"START", -6, 5},
                                  {"fn", -7, 8},
                                  {"PROC", -8, 13},
                                  {"Text", -5, 18},
                                  {"r", -5, 20},
                                  {"x", -5, 22},
                                  {"", -1, -1}}));
    // Lookups use the first 16 characters of a word.
    ADDVARIABLE("ABCDEFGHIJKLMNOP", 0, "");
    EXPECT_EQ(Tokens("abcdefghijklmnopqrs")[0], (Token{"abcdefghijklmnopqrs", -5, 19}));
}

TEST_F(TokenizerTest, KeywordsOfTheBuiltinRangeAndOfOneLetter) {
    ASSERT_GE(ADDKEYWORD("WHILE", 35), 0);
    ASSERT_GE(ADDKEYWORD("Q", 200), 0);
    EXPECT_EQ(Tokens("while q"),
              (std::vector<Token>{{"while", -11, 5}, {"q", -3, 7}, {"", -1, -1}}));
}

TEST_F(TokenizerTest, PositionsOutsideTheLine) {
    const char* line = "LET";
    struct Case {
        int16_t pos;
        int16_t code;
        int16_t pos_after;
    };
    const Case cases[] = {{3, -1, -1}, {4, -1, 4}, {32767, -1, 32767}, {-1, -1, -1},
                          {-32768, -1, -1}, {1, -3, 3}};
    for (const Case& c : cases) {
        int16_t pos = c.pos;
        int16_t code = 99;
        ShortText text;
        NEXTTOKEN(&text, &pos, line, &code);
        EXPECT_EQ(code, c.code) << c.pos;
        EXPECT_EQ(pos, c.pos_after) << c.pos;
    }
}

TEST_F(TokenizerTest, PeekDoesNotMove) {
    ShortText text;
    int16_t code = 0;
    PEEKNEXTTOKEN(&text, 3, "LET X", &code);
    EXPECT_EQ(std::string(text.chars, text.length), "X");
    EXPECT_EQ(code, -5);
}

TEST_F(TokenizerTest, LongTokensAreClassifiedWholeAndCutTo255) {
    std::string digits(300, '7');
    std::vector<Token> tokens = Tokens(digits + " PRINT");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0], (Token{std::string(255, '7'), -9, 300}));
    EXPECT_EQ(tokens[1], (Token{"PRINT", 100, 306}));
    std::string quoted = "\"" + std::string(400, 'q') + "\"";
    EXPECT_EQ(Tokens(quoted)[0], (Token{std::string(255, 'q'), -10, -1}));
    EXPECT_EQ(Tokens(std::string(32768, 'A'))[0], (Token{"", -1, -1}));
    EXPECT_EQ(Tokens(std::string(32767, 'A'))[0].pos, 32767);
}

// The word is copied into the result by length classes (up to 16 bytes in
// overlapping loads and stores): every length, from a line that is the
// result's own text, shifted toward the start or not at all.
TEST_F(TokenizerTest, EveryShortLengthFromALineInTheResultItself) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t length = 1; length <= 20; ++length) {
        for (std::size_t blanks : {0, 1, 3, 9}) {
            std::string word = letters.substr(0, length);
            std::string line = std::string(blanks, ' ') + word + " +";
            ShortText text;
            base::Assign(text, line);
            int16_t pos = 0;
            int16_t code = 99;
            NEXTTOKEN(&text, &pos, text.chars, &code);
            EXPECT_EQ(std::string(text.chars, text.length), word) << line;
            EXPECT_EQ(text.chars[length], '\0') << line;
            EXPECT_EQ(pos, static_cast<int16_t>(blanks + length)) << line;
        }
    }
}

// A word's key is built from a 16-byte window of the line that never passes
// its terminator: keywords of every length, written in lower case, at the
// end of lines shorter and longer than the window and followed by more.
TEST_F(TokenizerTest, KeywordsOfEveryLengthWhereverTheLineEnds) {
    const std::string letters = "abcdefghijklmnop";
    for (std::size_t length = 2; length <= letters.size(); ++length) {
        std::string name;
        for (char c : letters.substr(0, length)) name += base::AnsiUpper(c);
        ASSERT_GE(ADDKEYWORD(name.c_str(), static_cast<int16_t>(200 + length)), 0);
    }
    for (std::size_t length = 2; length <= letters.size(); ++length) {
        std::string word = letters.substr(0, length);
        for (std::size_t blanks : {0, 1, 5, 14}) {
            for (std::string after : {"", " +", " + 1234567890123456"}) {
                std::string line = std::string(blanks, ' ') + word + after;
                EXPECT_EQ(Tokens(line)[0], (Token{word, static_cast<int16_t>(200 + length),
                                                  static_cast<int16_t>(blanks + length)}))
                    << "'" << line << "'";
            }
        }
    }
}

TEST_F(TokenizerTest, AlphaMode) {
    SETALPHAMODE(-1);
    EXPECT_EQ(Tokens("G01X10.5"), (std::vector<Token>{{"G", -3, 1},
                                                       {"01", -9, 3},
                                                       {"X", -5, 4},
                                                       {"10.5", -9, 8},
                                                       {"", -1, -1}}));
    SETALPHAMODE(1);
    EXPECT_EQ(Tokens("G01X")[0], (Token{"G01X", -3, 4}));
}

TEST(TokenizerEmptyTableTest, NoKeywordsGivesMinusTwoAndDoesNotMove) {
    CREATESCROBJECT();
    int16_t pos = 2;
    int16_t code = 0;
    ShortText text;
    NEXTTOKEN(&text, &pos, "LET X", &code);
    EXPECT_EQ(code, -2);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(text.length, 0);
}

TEST(TokenizerQueriesTest, CodeNamesOperatorsAndDelimiters) {
    CREATESCROBJECT();
    struct Case {
        int16_t code;
        const char* name;
    };
    const Case cases[] = {{0, "OPERATOR"},     {31, "OPERATOR"},    {25, "OPERATOR"},
                          {32, "TOKEN"},       {40, "TOKEN"},       {32767, "TOKEN"},
                          {-1, "PAST EOF"},    {-2, "NO KEYWORDS"}, {-3, "NOT A TOKEN"},
                          {-4, "NO MEMORY"},   {-5, "VARIABLE"},    {-6, "LABEL"},
                          {-7, "FUNCTION"},    {-8, "PROCEDURE"},   {-9, "NUMBER"},
                          {-10, "STRING"},     {-11, "BUILTIN"},    {-12, ""},
                          {-32768, ""}};
    for (const Case& c : cases) {
        ShortText text;
        NT_CODESTRING(&text, c.code);
        EXPECT_EQ(std::string(text.chars, text.length), c.name) << c.code;
    }
    ShortText text;
    NT_OPERATORS(&text);
    EXPECT_EQ(std::string(text.chars, text.length), "+-*/\"';:[]{}()!@#$%^&=<>,");
    DEFTOKENDELIMS(&text);
    ASSERT_EQ(text.length, 32);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(text.chars[i], i + 1);
}

TEST(TokenizerTasksTest, AlphaModeActsOnTheLoadedObject) {
    testing::TaskThread first, second;
    first.Run([] {
        CREATESCROBJECT();
        ADDKEYWORD("GO", 100);
    });
    second.Run([] {
        CREATESCROBJECT();
        ADDKEYWORD("GO", 100);
    });
    first.Run([] { SETALPHAMODE(-1); });  // the second task's object is loaded
    second.Run([] { EXPECT_EQ(Tokens("AB")[0].text, "A"); });
    first.Run([] { EXPECT_EQ(Tokens("AB")[0].text, "AB"); });
}

// A word's key, read as words and upper-cased eight characters at a time,
// is the key of its stored name: every character at every place of words of
// every length around 8 and 16.
TEST(TokenizerClassesTest, AWordsKeyIsItsStoredNamesKey) {
    for (std::size_t length = 1; length <= 20; ++length) {
        for (std::size_t place = 0; place < length; ++place) {
            for (int code = 1; code < 256; ++code) {
                std::string word(length, 'q');
                word[place] = static_cast<char>(code);
                base::Name16 stored = base::StoredName(word);
                state::WordKey expected = state::WordKey::Of(base::View(stored));
                state::WordKey key = state::WordKey::OfWord(word.data(), word.size());
                ASSERT_TRUE(key.head == expected.head && key.tail == expected.tail && key.length == expected.length)
                    << "length " << length << " place " << place << " code " << code;
            }
        }
    }
}

// The class of a word that NEXTTOKEN gives, found by plain scans of the
// tables in their order of precedence: the keyword lookup (operators for one
// character, built-in names, the first record), then the symbol store, then
// the first table entry, then the number test.
int16_t ScanClassOf(std::string_view word) {
    std::string upper;
    for (char c : word.substr(0, 16)) upper += base::AnsiUpper(c);
    int16_t token = rivevare::testing::ScanKeywordName(upper);
    if (token == 5 || token == 6) return NT_STRING;
    if (token >= 32 && token <= 40) return NT_BUILTIN;
    if (token != -1) return token;
    const state::ScrObjectState& state = objects::LoadedState();
    for (const state::SymbolNode* node = state.Symbols.Head; node != nullptr; node = node->Next) {
        if (base::View(node->Name) == upper) return NT_VARIABLE;
    }
    for (int i = 0; i <= state.LastVarIndex; ++i) {
        if (base::View(state.Variables[i].Name) != upper) continue;
        switch (state.Variables[i].VarType) {
            case 4: return NT_PROCEDURE;
            case 5: return NT_FUNCTION;
            case 6: return NT_LABEL;
            default: return NT_VARIABLE;
        }
    }
    bool number = word.find_first_not_of("0123456789.") == std::string_view::npos;
    return number ? NT_NUMBER : NT_NOT_A_TOKEN;
}

// Random keyword records, built-in names, variables of every type in table
// and store, names that collide across them, and a store larger than the
// word classes hold: the one-probe classification agrees with the scans
// after every kind of change, appends in place and rebuilds alike.
TEST(TokenizerClassesTest, EveryWordClassifiesAsThePlainScansSay) {
    rivevare::testing::RandomKeywords random(20261224);
    constexpr int16_t kTokens[] = {-1, -5, 0, 5, 6, 7, 32, 40, 99, 100, 300};
    auto name = [&] {
        static constexpr std::string_view kChars = "ABab_1.\xE9";
        std::string text = random.Below(8) == 0 ? "SIN" : "";
        for (int i = 0, n = 1 + random.Below(random.Below(6) == 0 ? 20 : 3); i < n; ++i) {
            text += kChars[static_cast<std::size_t>(random.Below(static_cast<int>(kChars.size())))];
        }
        return text;
    };
    auto probe = [&](int round) {
        const state::ScrObjectState& state = objects::LoadedState();
        for (int i = 0; i < 300; ++i) {
            std::string word = name();
            if (random.Below(3) == 0 && state.LastKeywordIndex >= 0) {
                word = std::string(rivevare::testing::RecordName(state.Keywords[random.Below(state.LastKeywordIndex + 1)]));
            } else if (random.Below(3) == 0) {
                word = "v" + std::to_string(random.Below(800));
            }
            if (word.empty() || word.find_first_of("+\"';:[]{}()!@#$%^&=<>,*/- ") != std::string::npos ||
                word.find('\0') != std::string::npos || word.find_first_of("\x01\x02\x03\x04\x05\x06\x07\x08\t") != std::string::npos) {
                continue;
            }
            std::vector<Token> tokens = Tokens(word);
            ASSERT_EQ(tokens[0].code, ScanClassOf(word)) << "round " << round << " word '" << word << "'";
        }
    };
    for (int round = 0; round < 60; ++round) {
        ASSERT_EQ(CREATESCROBJECT(), 0);
        int count = 1 + random.Below(base::kMaxKeywords);
        state::ScrObjectState& state = objects::LoadedState();
        for (int i = 0; i < count; ++i) {
            state.Keywords[i] = random.Record();
            if (random.Below(2) == 0) state.Keywords[i].Token = kTokens[random.Below(std::size(kTokens))];
        }
        state.LastKeywordIndex = static_cast<int16_t>(count - 1);
        objects::LoadedScript().versions.Changed(state::Table::kKeywords);
        probe(round);
        int store_names = random.Below(4) == 0 ? 700 : 30;
        for (int i = 0; i < store_names + 100; ++i) {
            int16_t type = static_cast<int16_t>(random.Below(7));
            bool in_store = type == 2 || type == 3;
            std::string variable = in_store && i < store_names ? "V" + std::to_string(i) : name();
            ADDVARIABLE(variable.c_str(), type, in_store ? "1" : "");
            if (random.Below(2) == 0) ADDKEYWORD(name().c_str(), kTokens[random.Below(std::size(kTokens))]);
            if (i % 50 == 0) probe(round);
        }
        probe(round);
        if (random.Below(3) == 0) ZAPVARIABLES();
        if (random.Below(3) == 0) ZAPKEYWORDS(), ADDKEYWORD("KEEP", 100);
        probe(round);
    }
}

// The table of word classes takes the store's names only while half its
// slots are free; a keyword entered once the store's names have filled that
// half must not let later store names take the last free slots, on which
// every probe ends.  In a child, since the fault is a call that never returns.
TEST(TokenizerClassesTest, StoreNamesAfterALateKeywordLeaveTheTableUsable) {
    auto code_of = [](const char* line) {
        ShortText text;
        int16_t pos = 0;
        int16_t code = 0;
        NEXTTOKEN(&text, &pos, line, &code);
        return code;
    };
    int status = testing::ForkAndWait([&] {
        if (CREATESCROBJECT() < 0 || ADDKEYWORD("LET", 100) != 0) return 2;
        int16_t unknown = code_of("ZZZ");
        auto add = [](int from, int to) {
            for (int i = from; i < to; ++i) ADDVARIABLE(("V" + std::to_string(i)).c_str(), 2, "1");
        };
        add(0, 600);
        ADDKEYWORD("PRINT", 101);
        add(600, 2000);
        bool right = code_of("LET X") == 100 && code_of("PRINT") == 101 && code_of("V1999") == NT_VARIABLE &&
                     code_of("V0") == NT_VARIABLE && code_of("ZZZ") == unknown;
        return right ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "-1: a call did not return";
}

}  // namespace
}  // namespace rivevare
