// The named codes of the public header: every one's value, and the tables
// of the library that the operator and built-in tokens name.
#include <gtest/gtest.h>

#include <string>

#include "rivevare/rivevare.h"
#include "text/short_text.h"

namespace rivevare {
namespace {

// Pins the public header's constants to literal numbers, then checks that the library maps
// operator and built-in tokens to names the same way. The first test turns each constant into a
// record of spelling, value and expected number and compares them in a loop, with no library call.
// The second creates an object, looks up a table of tokens by number and by name, and finally adds
// a keyword and reads it back from a line, so object creation has to come first.
struct NamedCode {
    const char* name;
    int value;
    int expected;
};
// #name takes the argument's spelling before macro expansion, while the plain name gives its
// value: CODE(RV_OP_PLUS, 1) becomes {"RV_OP_PLUS", 1, 1}. A failure can therefore print the
// constant and not just a number.
#define CODE(name, expected) NamedCode{#name, name, expected}

TEST(PublicCodesTest, EveryCodeHasItsValue) {
    // The expected numbers are written out and not derived from one another, so a code inserted in
    // the middle of a group shows up here. Values repeat, even within a group: RV_VAR_TABLE_FULL
    // and RV_VAR_NOT_KNOWN are both -1. RV_TEST_TRUE is -1, not 1.
    const NamedCode codes[] = {
        CODE(RV_OBJECT_NOT_CREATED, -1), CODE(RV_OBJECT_NO_SLOT, -1), CODE(RV_OBJECT_NONE_LOADED, -1),
        CODE(RV_POS_END, -1), CODE(RV_WORD_NO_SUCH, -1), CODE(RV_WORD_SCAN_SHORT, 0),
        CODE(RV_TYPE_TEXT0, 0), CODE(RV_TYPE_TEXT, 1), CODE(RV_TYPE_INTEGER, 2), CODE(RV_TYPE_REAL, 3),
        CODE(RV_TYPE_PROCEDURE, 4), CODE(RV_TYPE_FUNCTION, 5), CODE(RV_TYPE_LABEL, 6),
        CODE(RV_VAR_TABLE_FULL, -1), CODE(RV_VAR_NOT_KNOWN, -1), CODE(RV_VAR_BAD_CHARACTER, -2),
        CODE(RV_VAR_NAME_IN_USE, -3), CODE(RV_VAR_NAME_TOO_LONG, -4), CODE(RV_VAR_BAD_TYPE, -5),
        CODE(RV_VAR_BAD_NUMBER, -6), CODE(RV_VAR_VALUE_TOO_LONG, -7),
        CODE(RV_OP_PLUS, 1), CODE(RV_OP_MINUS, 2), CODE(RV_OP_STAR, 3), CODE(RV_OP_SLASH, 4),
        CODE(RV_OP_QUOTE, 5), CODE(RV_OP_APOSTROPHE, 6), CODE(RV_OP_SEMICOLON, 7), CODE(RV_OP_COLON, 8),
        CODE(RV_OP_LBRACKET, 9), CODE(RV_OP_RBRACKET, 10), CODE(RV_OP_LBRACE, 11), CODE(RV_OP_RBRACE, 12),
        CODE(RV_OP_LPAREN, 13), CODE(RV_OP_RPAREN, 14), CODE(RV_OP_EXCLAMATION, 15), CODE(RV_OP_AT, 16),
        CODE(RV_OP_HASH, 17), CODE(RV_OP_DOLLAR, 18), CODE(RV_OP_PERCENT, 19), CODE(RV_OP_CARET, 20),
        CODE(RV_OP_AMPERSAND, 21), CODE(RV_OP_EQUALS, 22), CODE(RV_OP_LESS, 23), CODE(RV_OP_GREATER, 24),
        CODE(RV_OP_COMMA, 25),
        CODE(RV_TOKEN_ABS, 32), CODE(RV_TOKEN_ARCTAN, 33), CODE(RV_TOKEN_COS, 34), CODE(RV_TOKEN_EXP, 35),
        CODE(RV_TOKEN_LN, 36), CODE(RV_TOKEN_PI, 37), CODE(RV_TOKEN_SIN, 38), CODE(RV_TOKEN_SQR, 39),
        CODE(RV_TOKEN_SQRT, 40), CODE(RV_TOKEN_FIRST_KEYWORD, 100),
        CODE(RV_KEYWORD_TABLE_FULL, -1), CODE(RV_KEYWORD_NO_TOKEN, -1), CODE(RV_KEYWORD_BAD_NAME, -2),
        CODE(RV_KEYWORD_NAME_TAKEN, -3), CODE(RV_KEYWORD_NAME_TOO_LONG, -4),
        CODE(RV_KEYWORD_TOKEN_TOO_LOW, -5), CODE(RV_KEYWORD_FILE_FAILED, -1),
        CODE(NT_PAST_EOF, -1), CODE(NT_NO_KEYWORDS, -2), CODE(NT_NOT_A_TOKEN, -3), CODE(NT_NO_MEMORY, -4),
        CODE(NT_VARIABLE, -5), CODE(NT_LABEL, -6), CODE(NT_FUNCTION, -7), CODE(NT_PROCEDURE, -8),
        CODE(NT_NUMBER, -9), CODE(NT_STRING, -10), CODE(NT_BUILTIN, -11),
        CODE(RV_EVAL_OK, 0), CODE(RV_EVAL_SYNTAX, 1), CODE(RV_EVAL_PARAMETER_MISSING, 2),
        CODE(RV_EVAL_PARAMETER_COUNT, 3), CODE(RV_EVAL_INVALID_PARAMETER, 4), CODE(RV_EVAL_OVERFLOW, 5),
        CODE(RV_EVAL_EXPECTED_COMMA, 6), CODE(RV_EVAL_MISSING_PARENTHESIS, 7),
        CODE(RV_EVAL_TYPE_MISMATCH, 8), CODE(RV_EVAL_INVALID_IDENTIFIER, 9),
        CODE(RV_EVAL_PARAMETERS_NOT_ALLOWED, 10), CODE(RV_EVAL_EXPECTED_FACTOR, 11),
        CODE(RV_EVAL_EXPECTED_TERM, 12), CODE(RV_EVAL_EXPECTED_EXPRESSION, 13),
        CODE(RV_EVAL_DIVIDE_BY_ZERO, 14), CODE(RV_EVAL_OUT_OF_MEMORY, 15),
        CODE(RV_EVAL_TRAILING_CHARACTERS, 16), CODE(RV_EVAL_EQUATE_FAILURE, 17),
        CODE(RV_EVAL_UNKNOWN_IDENTIFIER, 18), CODE(RV_EVAL_EQUATE, 19), CODE(RV_EVAL_NOT_EVALUATED, -1),
        CODE(RV_EVAL_COMPOSED, -1),
        CODE(RV_TEST_FALSE, 0), CODE(RV_TEST_TRUE, -1), CODE(RV_TEST_NOT_MADE, 0), CODE(RV_TEST_MADE, -1),
        CODE(RV_INPUT_NONE, 0), CODE(RV_INPUT_EXPRESSION, 1), CODE(RV_INPUT_LEFT, 2),
        CODE(RV_INPUT_OPERATOR, 3), CODE(RV_INPUT_RIGHT, 4),
        CODE(RV_DECIMALS_SHORTEST, -1), CODE(RV_BAD_DECIMALS, -20), CODE(RV_ASSIGN_NAME_TOO_LONG, -21),
        CODE(RV_ASSIGN_NOT_KNOWN, -22), CODE(RV_ASSIGN_NOT_NUMERIC, -23), CODE(RV_ASSIGN_NOT_WHOLE, -24),
        CODE(RV_ASSIGN_OUT_OF_RANGE, -25),
    };
    // EXPECT lets the loop go on after a mismatch, so one run lists the wrong codes together.
    for (const NamedCode& code : codes) EXPECT_EQ(code.value, code.expected) << code.name;
}

TEST(PublicCodesTest, TokensNameTheLibrarysOwnTables) {
    // ASSERT ends the test here when creation fails, since the rest builds on it. The expected 0
    // is the first slot, so no object may be held when the test starts.
    ASSERT_EQ(CREATESCROBJECT(), 0);
    const struct {
        int token;
        const char* name;
    } tokens[] = {
        {RV_OP_PLUS, "+"}, {RV_OP_MINUS, "-"}, {RV_OP_STAR, "*"}, {RV_OP_SLASH, "/"},
        {RV_OP_QUOTE, "\""}, {RV_OP_APOSTROPHE, "'"}, {RV_OP_SEMICOLON, ";"}, {RV_OP_COLON, ":"},
        {RV_OP_LBRACKET, "["}, {RV_OP_RBRACKET, "]"}, {RV_OP_LBRACE, "{"}, {RV_OP_RBRACE, "}"},
        {RV_OP_LPAREN, "("}, {RV_OP_RPAREN, ")"}, {RV_OP_EXCLAMATION, "!"}, {RV_OP_AT, "@"},
        {RV_OP_HASH, "#"}, {RV_OP_DOLLAR, "$"}, {RV_OP_PERCENT, "%"}, {RV_OP_CARET, "^"},
        {RV_OP_AMPERSAND, "&"}, {RV_OP_EQUALS, "="}, {RV_OP_LESS, "<"}, {RV_OP_GREATER, ">"},
        {RV_OP_COMMA, ","},
        {RV_TOKEN_ABS, "ABS"}, {RV_TOKEN_ARCTAN, "ARCTAN"}, {RV_TOKEN_COS, "COS"}, {RV_TOKEN_EXP, "EXP"},
        {RV_TOKEN_LN, "LN"}, {RV_TOKEN_PI, "PI"}, {RV_TOKEN_SIN, "SIN"}, {RV_TOKEN_SQR, "SQR"},
        {RV_TOKEN_SQRT, "SQRT"},
    };
    for (const auto& token : tokens) {
        // A fresh ShortText for each token keeps the previous pass's name from being taken for
        // this one's.
        ShortText name;
        GETTOKENKEYWORD(&name, static_cast<std::int16_t>(token.token));
        EXPECT_EQ(std::string(View(name)), token.name) << token.token;
        // The way back must give the number the pass began with: 22 gives "=" and "=" gives 22.
        EXPECT_EQ(GETKEYWORDTOKEN(token.name), token.token) << token.name;
    }
    EXPECT_EQ(ADDKEYWORD("FIRST", RV_TOKEN_FIRST_KEYWORD), 0);
    ShortText text;
    std::int16_t code = 0;
    // code starts at 0, so 100 can only come from the call, which must recognise the keyword added
    // just above.
    PEEKNEXTTOKEN(&text, 0, "FIRST", &code);
    EXPECT_EQ(code, RV_TOKEN_FIRST_KEYWORD);
    // This asks for 31, one under the lowest built-in token, and must be refused with -5.
    EXPECT_EQ(ADDKEYWORD("LOW", RV_TOKEN_ABS - 1), RV_KEYWORD_TOKEN_TOO_LOW);
}

}  // namespace
}  // namespace rivevare
