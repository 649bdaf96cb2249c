// The evaluation extensions: where an error was found.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rivevare/rivevare.h"
#include "text/short_text.h"

namespace rivevare {
namespace {

struct Outcome {
    std::string text;
    std::int16_t code;
};

Outcome Evaluate(const char* expression) {
    ShortText result;
    std::int16_t code = 99;
    EVALEXPRESSION(&result, expression, &code);
    return {std::string(View(result)), code};
}

class EvalExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(CREATESCROBJECT(), 0);
        ASSERT_EQ(ADDVARIABLE("T", RV_TYPE_TEXT, "text"), 0);
        ASSERT_EQ(ADDVARIABLE("L", RV_TYPE_LABEL, "7"), 1);
        ASSERT_EQ(ADDVARIABLE("N", RV_TYPE_INTEGER, "5"), 0);
        ASSERT_EQ(ADDVARIABLE("X", RV_TYPE_REAL, "0"), 0);
    }
    void TearDown() override { WEP(0); }
};

// ---- Where an error was found ------------------------------------------------

struct PlacedError {
    const char* expression;
    std::int16_t code;
    std::int16_t position;
};

TEST_F(EvalExtensionsTest, EveryErrorIsPlacedWhereTheEvaluatorFoundIt) {
    const PlacedError cases[] = {
        {"1+1.2.3", RV_EVAL_SYNTAX, 3},
        {"ABS(  2e)", RV_EVAL_SYNTAX, 7},
        {"1 + SIN", RV_EVAL_PARAMETER_MISSING, 5},
        {"ABS(SIN)", RV_EVAL_PARAMETER_MISSING, 5},
        {"ABS(1,2)", RV_EVAL_PARAMETER_COUNT, 1},
        {"2*PI(1)", RV_EVAL_PARAMETER_COUNT, 3},
        {"1+SQRT( -1 )", RV_EVAL_INVALID_PARAMETER, 3},
        {"ABS(LN(0))", RV_EVAL_INVALID_PARAMETER, 5},
        {"  EXP(86)", RV_EVAL_OVERFLOW, 3},
        {"1E20*1E18", RV_EVAL_OVERFLOW, 5},
        {"1E38 + 1E38", RV_EVAL_OVERFLOW, 6},
        {"ABS(1E20 * 1E18)", RV_EVAL_OVERFLOW, 10},
        {"1 - SQR(4E18)", RV_EVAL_OVERFLOW, 5},
        {"ABS(1 2)", RV_EVAL_EXPECTED_COMMA, 7},
        {"COS(ABS(1 2))", RV_EVAL_EXPECTED_COMMA, 11},
        {"(1+2", RV_EVAL_MISSING_PARENTHESIS, 5},
        {"(1+2   ", RV_EVAL_MISSING_PARENTHESIS, 8},
        {"(1+2 3", RV_EVAL_MISSING_PARENTHESIS, 6},
        {"SIN(ABS(1)", RV_EVAL_MISSING_PARENTHESIS, 11},
        {"1+T", RV_EVAL_TYPE_MISMATCH, 3},
        {"ABS( l )", RV_EVAL_TYPE_MISMATCH, 6},
        {"2 * n (1)", RV_EVAL_PARAMETERS_NOT_ALLOWED, 5},
        {"1*", RV_EVAL_EXPECTED_FACTOR, 3},
        {"1*   ", RV_EVAL_EXPECTED_FACTOR, 6},
        {"1+", RV_EVAL_EXPECTED_TERM, 3},
        {"-", RV_EVAL_EXPECTED_TERM, 2},
        {"ABS(1+", RV_EVAL_EXPECTED_TERM, 7},
        {"   ", RV_EVAL_EXPECTED_EXPRESSION, 4},
        {"2*-3", RV_EVAL_EXPECTED_EXPRESSION, 3},
        {"ABS(,1)", RV_EVAL_EXPECTED_EXPRESSION, 5},
        {"()", RV_EVAL_EXPECTED_EXPRESSION, 2},
        {"ABS(   ", RV_EVAL_EXPECTED_EXPRESSION, 8},
        {"1/0", RV_EVAL_DIVIDE_BY_ZERO, 2},
        {"ABS(4 / (1-1))", RV_EVAL_DIVIDE_BY_ZERO, 7},
        {"2 3", RV_EVAL_TRAILING_CHARACTERS, 3},
        {"(1)  x", RV_EVAL_TRAILING_CHARACTERS, 6},
        {"2x", RV_EVAL_TRAILING_CHARACTERS, 2},
        {"y+1", RV_EVAL_UNKNOWN_IDENTIFIER, 1},
        {"ABS(1 + foo)", RV_EVAL_UNKNOWN_IDENTIFIER, 9},
        {"1+2=3", RV_EVAL_EQUATE, 4},
        {"(1=2", RV_EVAL_EQUATE, 3},
        {"y ==", RV_EVAL_EQUATE, 3},
    };
    for (const PlacedError& c : cases) {
        Outcome outcome = Evaluate(c.expression);
        EXPECT_EQ(outcome.code, c.code) << c.expression << ": " << outcome.text;
        EXPECT_EQ(rv_eval_error_position(), c.position) << c.expression;
        EXPECT_EQ(rv_eval_error_input(), RV_INPUT_EXPRESSION) << c.expression;
    }
}

TEST_F(EvalExtensionsTest, AComparisonTellsWhichTextThePlaceIsIn) {
    struct Case {
        const char* left;
        const char* op;
        const char* right;
        std::int16_t code;
        std::int16_t position;
        std::int16_t input;
    };
    const Case cases[] = {
        {"2*(", "=", "1/0", RV_EVAL_EXPECTED_EXPRESSION, 4, RV_INPUT_LEFT},
        {"1", "=", " 1/0", RV_EVAL_DIVIDE_BY_ZERO, 3, RV_INPUT_RIGHT},
        {"1/0", "!=", "1", RV_EVAL_DIVIDE_BY_ZERO, 2, RV_INPUT_LEFT},
        {"1", "!=", "1", RV_EVAL_COMPOSED, 1, RV_INPUT_OPERATOR},
        {"", "=", "", RV_EVAL_COMPOSED, 1, RV_INPUT_LEFT},
        {"1", "", "", RV_EVAL_COMPOSED, 1, RV_INPUT_OPERATOR},
        {"1", "=", "", RV_EVAL_COMPOSED, 1, RV_INPUT_RIGHT},
    };
    for (const Case& c : cases) {
        std::int16_t tested = 99;
        EXPECT_EQ(TESTNUMEXPR(c.left, c.op, c.right, &tested), RV_TEST_FALSE);
        EXPECT_EQ(tested, RV_TEST_NOT_MADE);
        EXPECT_EQ(rv_eval_error_position(), c.position) << c.left << c.op << c.right;
        EXPECT_EQ(rv_eval_error_input(), c.input) << c.left << c.op << c.right;
        ShortText message;
        std::int16_t code = 0;
        EVALERRORSTRING(&message, &code);
        EXPECT_EQ(code, c.code) << c.left << c.op << c.right;
    }
}

TEST_F(EvalExtensionsTest, ThePlaceOutlivesTheMessageUntilTheNextEvaluation) {
    EXPECT_EQ(rv_eval_error_position(), 0);
    EXPECT_EQ(rv_eval_error_input(), RV_INPUT_NONE);
    Evaluate("1+");
    EXPECT_EQ(rv_eval_error_position(), 3);
    ShortText message;
    std::int16_t code = 0;
    EVALERRORSTRING(&message, &code);
    EXPECT_EQ(std::string(View(message)), "No Error");
    EXPECT_EQ(rv_eval_error_position(), 3);

    // Calls that evaluate nothing leave it.
    std::string too_long(256, '1');
    EXPECT_EQ(Evaluate(too_long.c_str()).code, RV_EVAL_NOT_EVALUATED);
    EXPECT_EQ(TESTNUMEXPR(too_long.c_str(), "=", "1", nullptr), 0);
    EXPECT_EQ(rv_eval_error_position(), 3);

    // A new evaluation drops it, whether it then fails or not.
    Evaluate("2 2");
    EXPECT_EQ(rv_eval_error_position(), 3);
    EXPECT_EQ(Evaluate("2").code, RV_EVAL_OK);
    EXPECT_EQ(rv_eval_error_position(), 0);
    EXPECT_EQ(rv_eval_error_input(), RV_INPUT_NONE);
    TESTNUMEXPR("1", "=", "y", nullptr);
    EXPECT_EQ(rv_eval_error_input(), RV_INPUT_RIGHT);
    WEP(0);
    EXPECT_EQ(rv_eval_error_position(), 0);
}

TEST_F(EvalExtensionsTest, PositionsReachTheEndOfTheLongestText) {
    std::string text(254, ' ');
    text += '+';
    EXPECT_EQ(Evaluate(text.c_str()).code, RV_EVAL_EXPECTED_TERM);
    EXPECT_EQ(rv_eval_error_position(), 256);
}

}  // namespace
}  // namespace rivevare
