// The evaluation extensions: where an error was found, results written with
// a chosen number of decimals or as the shortest exact text, and results
// assigned to variables without text in between.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "base/heap.h"
#include "rivevare/rivevare.h"
#include "support/real6_reference.h"
#include "real/number_text.h"
#include "real/real6_word.h"
#include "base/short_text.h"

namespace rivevare {
namespace {

struct Outcome {
    std::string text;
    std::int16_t code;
};

// The code starts at 99 so that a call which fails to write it shows up in the comparison. A
// failed evaluation puts its message in the result, so text holds either the number or the error.
Outcome Evaluate(const char* expression) {
    ShortText result;
    std::int16_t code = 99;
    EVALEXPRESSION(&result, expression, &code);
    return {std::string(base::View(result)), code};
}

Outcome EvaluateText(const char* expression, std::int16_t decimals) {
    ShortText result;
    // The buffer is filled with a non-zero pattern first, so a result the call never wrote cannot
    // be mistaken for an empty text.
    std::memset(&result, 0xAB, sizeof result);
    std::int16_t code = rv_eval_text(&result, expression, decimals);
    return {std::string(base::View(result)), code};
}

Outcome Assign(const char* name, const char* expression) {
    ShortText result;
    std::memset(&result, 0xAB, sizeof result);
    std::int16_t code = rv_eval_assign(&result, name, expression);
    return {std::string(base::View(result)), code};
}

// The type is fetched because the call takes it, then dropped: the tests compare values as text.
std::string Variable(const char* name) {
    ShortText value;
    std::int16_t type = 0;
    GETVARIABLE(&value, name, &type);
    return std::string(base::View(value));
}

class EvalExtensionsTest : public ::testing::Test {
protected:
    // One variable of each type is made for every test. The tests also write these names in lower
    // case, such as "n" and "x", and rely on the lookup ignoring case.
    void SetUp() override {
        ASSERT_EQ(CREATESCROBJECT(), 0);
        ASSERT_EQ(ADDVARIABLE("T", RV_TYPE_TEXT, "text"), 0);
        ASSERT_EQ(ADDVARIABLE("L", RV_TYPE_LABEL, "7"), 1);
        ASSERT_EQ(ADDVARIABLE("N", RV_TYPE_INTEGER, "5"), 0);
        ASSERT_EQ(ADDVARIABLE("X", RV_TYPE_REAL, "0"), 0);
    }
    // WEP(0) also resets the recorded error place, so each test starts with position 0. One test
    // calls it itself, so a second call in a row has to be harmless.
    void TearDown() override { WEP(0); }
};

// ---- Where an error was found ------------------------------------------------

struct PlacedError {
    const char* expression;
    std::int16_t code;
    // Counted from 1 within the text. An error found at the end of the text lies one past its last
    // character, so "(1+2" gives 5.
    std::int16_t position;
};

TEST_F(EvalExtensionsTest, EveryErrorIsPlacedWhereTheEvaluatorFoundIt) {
    // The place depends on the kind of error. A bad number or an unknown name is placed at its
    // start, an overflow or division at its operator ("1E20*1E18" gives 5), and a function's own
    // failure at the function's name ("ABS(LN(0))" gives 5, not 1). Blanks count, trailing ones
    // too: "1*   " gives 6. An equals sign is reported ahead of other errors in the same text: "y
    // ==" gives the sign at 3, not the unknown y at 1.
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

TEST_F(EvalExtensionsTest, AnArgumentWithoutRoomIsTheFunctionsError) {
    // The second allocation is made to fail. ABS gets room for its argument and COS does not, so
    // the error stands at 14, the C of COS, and not at 5, where ABS begins.
    base::HeapFailNth(2);
    Outcome starved = Evaluate("1 + ABS(2) * COS(0)");
    // The reset comes straight after the call, so that the forced failure cannot reach the checks
    // or the tear-down.
    base::HeapResetKnobs();
    EXPECT_EQ(starved.code, RV_EVAL_OUT_OF_MEMORY);
    EXPECT_EQ(rv_eval_error_position(), 14);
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
    // The rows also fix the order of the checks: left text, operator, right text. "1/0" with the
    // bad operator "!=" reports the division, and "1" with both other texts empty reports the
    // operator. A position counts within its own text, so the slash of " 1/0" is at 3 whatever
    // stands on the left.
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
        // The return value alone cannot tell a false comparison from one that failed. The separate
        // output does, and it starts at 99 to show that it was written.
        EXPECT_EQ(TESTNUMEXPR(c.left, c.op, c.right, &tested), RV_TEST_FALSE);
        EXPECT_EQ(tested, RV_TEST_NOT_MADE);
        EXPECT_EQ(rv_eval_error_position(), c.position) << c.left << c.op << c.right;
        EXPECT_EQ(rv_eval_error_input(), c.input) << c.left << c.op << c.right;
        ShortText message;
        std::int16_t code = 0;
        // TESTNUMEXPR leaves its error pending, unlike EVALEXPRESSION, which hands it over at
        // once. Taking it here also leaves nothing pending for the next row.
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
    // Evaluate has already consumed the message, so none is left to take, yet the place stays
    // readable. The two are kept apart.
    EXPECT_EQ(std::string(base::View(message)), "No Error");
    EXPECT_EQ(rv_eval_error_position(), 3);

    // Calls that evaluate nothing leave it.
    std::string too_long(256, '1');
    // 256 characters is one more than the longest text that is evaluated, so the call returns
    // before it touches the recorded place.
    EXPECT_EQ(Evaluate(too_long.c_str()).code, RV_EVAL_NOT_EVALUATED);
    EXPECT_EQ(TESTNUMEXPR(too_long.c_str(), "=", "1", nullptr), 0);
    EXPECT_EQ(Assign("nobody", "1").code, RV_ASSIGN_NOT_KNOWN);
    EXPECT_EQ(EvaluateText("1", 12).code, RV_BAD_DECIMALS);
    EXPECT_EQ(rv_eval_error_position(), 3);

    // A new evaluation drops it, whether it then fails or not.
    Evaluate("2 2");
    // This 3 belongs to the second 2 of "2 2". It equals the old position, so the proof that a
    // place is dropped is the successful evaluation below, which brings it back to 0.
    EXPECT_EQ(rv_eval_error_position(), 3);
    EXPECT_EQ(Evaluate("2").code, RV_EVAL_OK);
    EXPECT_EQ(rv_eval_error_position(), 0);
    EXPECT_EQ(rv_eval_error_input(), RV_INPUT_NONE);
    // The failure is in the right text, so the input kind changes from none to right. It gives WEP
    // a recorded place to clear.
    TESTNUMEXPR("1", "=", "y", nullptr);
    EXPECT_EQ(rv_eval_error_input(), RV_INPUT_RIGHT);
    WEP(0);
    EXPECT_EQ(rv_eval_error_position(), 0);
}

TEST_F(EvalExtensionsTest, PositionsReachTheEndOfTheLongestText) {
    // 254 blanks and the plus make 255 characters, the longest text allowed. The missing term is
    // found one past the end, at 256, a value that would wrap to 0 in a single byte.
    std::string text(254, ' ');
    text += '+';
    EXPECT_EQ(Evaluate(text.c_str()).code, RV_EVAL_EXPECTED_TERM);
    EXPECT_EQ(rv_eval_error_position(), 256);
}

// ---- Results with a chosen number of decimals -----------------------------------

TEST_F(EvalExtensionsTest, WritesExactlyTheDecimalsAskedFor) {
    // Both tables are indexed by the number of decimals, 0 to 11, so they need twelve entries
    // each. 2/3 is rounded at the last decimal, and -1234.5 with no decimals becomes -1235: the
    // half goes away from zero.
    const char* two_thirds[] = {
        "1",           "0.7",          "0.67",          "0.667",
        "0.6667",      "0.66667",      "0.666667",      "0.6666667",
        "0.66666667",  "0.666666667",  "0.6666666667",  "0.66666666667",
    };
    const char* negative[] = {
        "-1235",          "-1234.5",         "-1234.50",         "-1234.500",
        "-1234.5000",     "-1234.50000",     "-1234.500000",     "-1234.5000000",
        "-1234.50000000", "-1234.500000000", "-1234.5000000000", "-1234.50000000000",
    };
    for (std::int16_t decimals = 0; decimals <= 11; ++decimals) {
        Outcome third = EvaluateText("2/3", decimals);
        EXPECT_EQ(third.code, RV_EVAL_OK);
        EXPECT_EQ(third.text, two_thirds[decimals]) << decimals;
        EXPECT_EQ(EvaluateText("-1234.5", decimals).text, negative[decimals]) << decimals;
        // Digits beyond the 11 significant ones print as zeros.
        EXPECT_EQ(EvaluateText("123456789012.5", decimals).text.substr(0, 13),
                  decimals == 0 ? "123456789010" : "123456789010.") << decimals;
    }
    // A value too small for the chosen decimals prints as zeros and never switches to an exponent.
    EXPECT_EQ(EvaluateText("1E-30", 11).text, "0.00000000000");
}

TEST_F(EvalExtensionsTest, TheEvaluationFailsAsEvalExpressionFails) {
    const char* expressions[] = {"1/0", "ABS(1 2)", "1=1", "foo", ""};
    for (const char* expression : expressions) {
        Outcome reference = Evaluate(expression);
        // The position is saved now because each EvaluateText below starts a new evaluation and
        // records its own.
        std::int16_t position = rv_eval_error_position();
        // Shortest and fixed decimals are both tried, since the way a number is written must not
        // change how an evaluation fails.
        for (std::int16_t decimals : {std::int16_t{RV_DECIMALS_SHORTEST}, std::int16_t{3}}) {
            Outcome outcome = EvaluateText(expression, decimals);
            EXPECT_EQ(outcome.code, reference.code) << expression;
            // Texts are compared for failures alone, because a successful result may be written
            // differently by the two calls.
            if (reference.code != RV_EVAL_OK) {
                EXPECT_EQ(outcome.text, reference.text) << expression;
            }
            EXPECT_EQ(rv_eval_error_position(), position) << expression;
        }
        ShortText message;
        std::int16_t code = 0;
        EVALERRORSTRING(&message, &code);
        EXPECT_EQ(std::string(base::View(message)), "No Error") << expression;
    }
    std::string too_long(256, '1');
    EXPECT_EQ(EvaluateText(too_long.c_str(), 2).code, RV_EVAL_NOT_EVALUATED);
    EXPECT_EQ(EvaluateText("1", -2).text, "Invalid number of decimals");
    EXPECT_EQ(EvaluateText("1", -2).code, RV_BAD_DECIMALS);
    // A null result is accepted: the expression is still evaluated and the code returned.
    EXPECT_EQ(rv_eval_text(nullptr, "1", 0), RV_EVAL_OK);
}

// ---- The shortest exact text ------------------------------------------------------

TEST_F(EvalExtensionsTest, ShortestTextsOfResults) {
    // The shortest text has as many digits as exact reading back needs, which can exceed the 11 of
    // the fixed form: 1/3 takes 13. Fixed notation ends between 1E20, written out in full, and
    // 1.5E21, and on the small side between 0.000001 and 1E-7. Negative zero loses its sign.
    const struct {
        const char* expression;
        const char* text;
    } cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"0.1", "0.1"},
        {"1/3", "0.3333333333335"},
        {"-2/3", "-0.666666666667"},
        {"1234.5", "1234.5"},
        {"0.000001", "0.000001"},
        {"1E-7", "1E-7"},
        {"1E-30", "1E-30"},
        {"1099511627776", "1099511627776"},
        {"1E20", "100000000000000000000"},
        {"1.5E21", "1.5E21"},
        {"PI", "3.14159265359"},
    };
    for (const auto& c : cases) {
        Outcome outcome = EvaluateText(c.expression, RV_DECIMALS_SHORTEST);
        EXPECT_EQ(outcome.code, RV_EVAL_OK) << c.expression;
        EXPECT_EQ(outcome.text, c.text) << c.expression;
    }
}

// A random Real6 of any exponent, either sign.
real::RealWord RandomWord(std::mt19937_64& random) {
    std::uint64_t bits = random() & real::kSixBytes;
    // An exponent of 0 means zero whatever the other bits hold, so such a word could not read back
    // bit for bit. Setting the lowest bit makes the exponent 1.
    if ((bits & real::kExponentMask) == 0) bits |= 1;
    return real::RealWord{bits};
}

real::Real6 Read(const std::string& text) {
    real::Real6 value;
    EXPECT_EQ(real::TextToReal(text, value), 0) << text;
    return value;
}

// The significant digits of a shortest text and the power of ten of its
// last one.
struct Digits {
    // The value is digits times ten to the power scale. "2.938735877056E-39" gives the digits
    // 2938735877056 and the scale -39 - 12 = -51.
    std::string digits;
    int scale;
};

Digits DigitsOf(const std::string& text) {
    Digits result{{}, 0};
    std::size_t exponent_at = text.find('E');
    std::string mantissa = text.substr(0, exponent_at);
    int exponent = exponent_at == std::string::npos ? 0 : std::stoi(text.substr(exponent_at + 1));
    std::size_t point = mantissa.find('.');
    int fraction_digits = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    for (char c : mantissa) {
        if (c >= '0' && c <= '9') result.digits += c;
    }
    result.scale = exponent - fraction_digits;
    while (result.digits.size() > 1 && result.digits.front() == '0') result.digits.erase(0, 1);
    // Each trailing zero removed raises the scale by one, which keeps the value:
    // "100000000000000000000" becomes 1 with scale 20. One digit is kept at least, so a zero does
    // not end up empty.
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
        ++result.scale;
    }
    return result;
}

// One digit fewer: the value lies between the significand cut by a digit
// and that plus one, and neither reads back as the value.
void ExpectNoShorterText(const std::string& sign, const Digits& digits, real::RealWord value) {
    if (digits.digits.size() < 2) return;
    // For 1234.5 the digits are 12345 with scale -1. The cut gives 1234, and the candidates
    // "1234E0" and "1235E0" enclose the value. If neither reads back to the same bits, no text
    // with one digit fewer can.
    std::uint64_t cut = std::stoull(digits.digits.substr(0, digits.digits.size() - 1));
    for (std::uint64_t candidate : {cut, cut + 1}) {
        std::string text = sign + std::to_string(candidate) + "E" + std::to_string(digits.scale + 1);
        real::Real6 read;
        // A candidate that cannot be read, as may happen when rounding up at the top of the range,
        // is no rival and is passed over.
        if (real::TextToReal(text, read) == 0) {
            EXPECT_NE(real::WordOf(read).bits, value.bits) << text << " is shorter";
        }
    }
}

TEST(ShortestTextTest, EveryRealReadsBackExactlyFromNoLongerText) {
    // The fixed seed gives the same 50000 values on each run, so a failure can be repeated.
    std::mt19937_64 random(20261224);
    for (int i = 0; i < 50000; ++i) {
        real::RealWord value = RandomWord(random);
        ShortText text;
        RealToShortestText(value, text);
        std::string written(base::View(text));
        // This stops at the first mismatch, since looking for shorter forms of a wrong text would
        // tell nothing.
        ASSERT_EQ(real::WordOf(Read(written)).bits, value.bits) << written;
        bool negative = real::SignBitSet(value);
        std::string magnitude = negative ? written.substr(1) : written;
        ExpectNoShorterText(negative ? "-" : "", DigitsOf(magnitude), value);
        // Fixed notation exactly for the decimal exponents -6 to 20.
        double size = std::abs(real::ToDouble(value));
        // Values within about a tenth of either limit are checked by neither branch, so the test
        // does not depend on which side a borderline value falls.
        if (size > 1.1e-6 && size < 0.9e21) {
            EXPECT_EQ(written.find('E'), std::string::npos) << written;
        } else if (size < 0.9e-6 || size > 1.1e21) {
            EXPECT_NE(written.find('E'), std::string::npos) << written;
        }
        EXPECT_LE(written.size(), 25u);
    }
}

TEST(ShortestTextTest, TheEndsOfTheRange) {
    const struct {
        real::Real6 value;
        const char* text;
    } cases[] = {
        {testing::kSmallest, "2.938735877056E-39"},
        {real::RealOf(real::Negate(real::WordOf(testing::kLargest))), "-1.701411834603E38"},
    };
    for (const auto& c : cases) {
        ShortText text;
        RealToShortestText(real::WordOf(c.value), text);
        // The bits are compared as well as the text, which shows that 13 digits are enough at both
        // ends of the range.
        EXPECT_EQ(real::WordOf(Read(std::string(base::View(text)))).bits, real::WordOf(c.value).bits);
        EXPECT_EQ(std::string(base::View(text)), c.text);
    }
}

// ---- Assigning without text ---------------------------------------------------------

TEST_F(EvalExtensionsTest, ARealVariableTakesTheResultAsItIs) {
    // The full value of 1/3 goes into X, so three times X is written as 1. Passing through the
    // result text first keeps just eight threes, and the product becomes 0.99999999.
    EXPECT_EQ(Assign("x", "1/3").code, RV_EVAL_OK);
    EXPECT_EQ(Evaluate("X*3").text, "1");
    Outcome through_text = Evaluate("1/3");
    ASSERT_EQ(SETVARIABLE("X", through_text.text.c_str()), RV_TYPE_REAL);
    EXPECT_EQ(Evaluate("X*3").text, "0.99999999");

    Outcome assigned = Assign("X", "1E-30");
    EXPECT_EQ(assigned.code, RV_EVAL_OK);
    // A successful assignment writes an empty text, which the filled buffer in Assign makes
    // visible.
    EXPECT_EQ(assigned.text, "");
    EXPECT_EQ(EvaluateText("X", RV_DECIMALS_SHORTEST).text, "1E-30");
}

TEST_F(EvalExtensionsTest, AnIntegerVariableTakesWholeValuesOfItsRange) {
    // The rows run in order on the same variable, so each refused value must leave the 2147483647
    // stored by the third row. 2147483647.5 is both too large and not whole, and the range error
    // is the one reported.
    const struct {
        const char* expression;
        std::int16_t code;
        const char* value;  // the variable afterwards
    } cases[] = {
        {"6*7", RV_EVAL_OK, "42"},
        {"-2147483647-1", RV_EVAL_OK, "-2147483648"},
        {"2147483647", RV_EVAL_OK, "2147483647"},
        {"1.5", RV_ASSIGN_NOT_WHOLE, "2147483647"},
        {"-0.25", RV_ASSIGN_NOT_WHOLE, "2147483647"},
        {"2147483648", RV_ASSIGN_OUT_OF_RANGE, "2147483647"},
        {"-2147483649", RV_ASSIGN_OUT_OF_RANGE, "2147483647"},
        {"2147483647.5", RV_ASSIGN_OUT_OF_RANGE, "2147483647"},
        {"1E30", RV_ASSIGN_OUT_OF_RANGE, "2147483647"},
        {"-0", RV_EVAL_OK, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Assign("N", c.expression).code, c.code) << c.expression;
        EXPECT_EQ(Variable("N"), c.value) << c.expression;
    }
    EXPECT_EQ(Assign("N", "0.5").text, "Value is not a whole number");
    EXPECT_EQ(Assign("N", "3E9").text, "Value outside the integer range");
}

TEST_F(EvalExtensionsTest, NamesThatCannotTakeANumberAreRefusedBeforeEvaluating) {
    // The pending division error is a marker: a refusal that evaluated anything would replace or
    // drop it, and the check near the end would miss it.
    TESTNUMEXPR("1", "=", "1/0", nullptr);  // leaves an error pending
    const struct {
        const char* name;
        std::int16_t code;
        const char* message;
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQ", RV_ASSIGN_NAME_TOO_LONG, "Variable name longer than 16 characters"},
        {"Y", RV_ASSIGN_NOT_KNOWN, "Variable not known"},
        {"", RV_ASSIGN_NOT_KNOWN, "Variable not known"},
        {nullptr, RV_ASSIGN_NOT_KNOWN, "Variable not known"},
        {"t", RV_ASSIGN_NOT_NUMERIC, "Not an integer or real variable"},
        {"L", RV_ASSIGN_NOT_NUMERIC, "Not an integer or real variable"},
    };
    // The first name has 17 letters, one over the limit. A null name is treated like an empty one,
    // as not known, and a label is refused although L holds the digit 7.
    for (const auto& c : cases) {
        ShortText result;
        EXPECT_EQ(rv_eval_assign(&result, c.name, "2"), c.code);
        EXPECT_EQ(std::string(base::View(result)), c.message);
    }
    std::string too_long(256, '1');
    EXPECT_EQ(Assign("X", too_long.c_str()).code, RV_EVAL_NOT_EVALUATED);
    ShortText message;
    std::int16_t code = 0;
    EVALERRORSTRING(&message, &code);
    // The marker is still there after the refused names and the overlong expression, so none of
    // these calls began an evaluation.
    EXPECT_EQ(code, RV_EVAL_DIVIDE_BY_ZERO);
    EXPECT_EQ(Variable("T"), "text");
    EXPECT_EQ(Variable("L"), "7");
}

TEST_F(EvalExtensionsTest, AFailedEvaluationLeavesTheVariableAndIsConsumed) {
    ASSERT_EQ(Assign("X", "2.5").code, RV_EVAL_OK);
    Outcome failed = Assign("X", "1 + 1/0");
    EXPECT_EQ(failed.code, RV_EVAL_DIVIDE_BY_ZERO);
    EXPECT_EQ(failed.text, "Divide by Zero");
    // The 6 is the slash in "1 + 1/0". X keeps its 2.5 because the value is stored only after the
    // evaluation succeeds.
    EXPECT_EQ(rv_eval_error_position(), 6);
    EXPECT_EQ(Variable("X"), "2.5");
    ShortText message;
    std::int16_t code = 0;
    EVALERRORSTRING(&message, &code);
    EXPECT_EQ(std::string(base::View(message)), "No Error");
    // The variable itself may stand in its expression.
    EXPECT_EQ(Assign("X", "X * X").code, RV_EVAL_OK);
    EXPECT_EQ(Variable("X"), "6.25");
    EXPECT_EQ(rv_eval_assign(nullptr, "X", "1"), RV_EVAL_OK);
}

// The variable a name was assigned through before may be gone: the name's
// new variable is written, or refused by its own type.
TEST_F(EvalExtensionsTest, AnAssignmentWritesTheVariableThatHasTheNameNow) {
    // This first assignment matters: it lets the name be resolved to the real variable that
    // ZAPVARIABLES then removes.
    ASSERT_EQ(Assign("X", "1").code, RV_EVAL_OK);
    ZAPVARIABLES();
    ASSERT_EQ(ADDVARIABLE("X", RV_TYPE_INTEGER, "0"), 0);
    // A real X would have taken 2.5. The refusal shows that the new integer variable's type
    // decides, and the 3 that follows is read back from that variable.
    EXPECT_EQ(Assign("x", "2.5").code, RV_ASSIGN_NOT_WHOLE);
    EXPECT_EQ(Assign("x", "3").code, RV_EVAL_OK);
    EXPECT_EQ(Evaluate("X").text, "3");
    ZAPVARIABLES();
    ASSERT_EQ(ADDVARIABLE("X", RV_TYPE_TEXT, "x"), 0);
    EXPECT_EQ(Assign("X", "1").code, RV_ASSIGN_NOT_NUMERIC);
    // The refused assignment leaves the text variable's own value in place.
    EXPECT_EQ(Variable("X"), "x");
}

}  // namespace
}  // namespace rivevare
