// The tokenizer through the C interface: lines as tables of tokens with
// their codes and positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rivevare/rivevare.h"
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

}  // namespace
}  // namespace rivevare
