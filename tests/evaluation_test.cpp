// The evaluation calls: EVALEXPRESSION's results and codes, TESTNUMEXPR's
// comparisons and refusals, EVALERRORSTRING, NULL arguments, and the one
// error record that every task shares.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/short_text.h"
#include "rivevare/rivevare.h"
#include "support/task_thread.h"

namespace rivevare {
namespace {

using testing::TaskThread;

// Small wrappers turn the calls' output parameters into structs that the tests can compare. An
// evaluation hands its error back at once, in the result text and the code, while a comparison
// reports just that it was not made and leaves the reason for EVALERRORSTRING to fetch. That
// reason outlives the call until it is read, or until a later evaluation or comparison of
// acceptable length drops it. The order of Evaluate, Compare and ErrorString within a test is
// therefore part of what it checks.
struct Outcome {
    std::string text;
    std::int16_t code;
};

Outcome Evaluate(const char* expression) {
    ShortText result;
    // The fill leaves no zero byte behind, so a call that does not write its result cannot pass by
    // luck. The 99 below serves the same end for the code, as no case expects it.
    std::memset(&result, 0xAB, sizeof result);
    std::int16_t code = 99;
    EVALEXPRESSION(&result, expression, &code);
    return {std::string(base::View(result)), code};
}

// With nothing pending the call leaves the code as it was, so the value passed in comes back: -5
// in gives -5 out. The default 777 is no code that a test expects, which tells an untouched code
// from a written one.
Outcome ErrorString(std::int16_t code_before = 777) {
    ShortText result;
    std::int16_t code = code_before;
    EVALERRORSTRING(&result, &code);
    return {std::string(base::View(result)), code};
}

struct Comparison {
    std::int16_t result;
    std::int16_t tested;
};

// True is -1 and false is 0, but 0 also comes back when no comparison was made, so tested is
// needed to tell them apart: 1 <> 1 gives 0 with tested -1, while 1 != 1 gives 0 with tested 0.
Comparison Compare(const char* left, const char* op, const char* right) {
    std::int16_t tested = 99;
    std::int16_t result = TESTNUMEXPR(left, op, right, &tested);
    return {result, tested};
}

TEST(EvaluationTest, GivesTheValueOrTheErrorAndConsumesIt) {
    EXPECT_EQ(Evaluate("2.5*2").text, "5");
    EXPECT_EQ(Evaluate("PI").text, "3.14159265");
    Outcome empty = Evaluate("");
    EXPECT_EQ(empty.text, "0");
    EXPECT_EQ(empty.code, 0);

    Outcome failed = Evaluate("1/0");
    EXPECT_EQ(failed.text, "Divide by Zero");
    EXPECT_EQ(failed.code, 14);
    // Evaluate was already handed the division error, so nothing is left to fetch here.
    Outcome after = ErrorString(-5);
    EXPECT_EQ(after.text, "No Error");
    EXPECT_EQ(after.code, -5);

    Outcome unknown = Evaluate("y+1");
    // The name is reported in upper case although the expression has y.
    EXPECT_EQ(unknown.text, "Identifier is invalid for Variable or Function [Y]");
    EXPECT_EQ(unknown.code, 18);
}

TEST(EvaluationTest, TheResultIsAlsoACString) {
    ShortText result;
    std::memset(&result, 0xAB, sizeof result);
    std::int16_t code = 99;
    EVALEXPRESSION(&result, "-0.5", &code);
    EXPECT_STREQ(result.chars, "-0.5");
    // The longer text overwrites the terminator of -0.5 and the bytes beyond still hold the fill,
    // so the call has to write a new terminator.
    EVALEXPRESSION(&result, "1/0", &code);
    EXPECT_STREQ(result.chars, "Divide by Zero");
}

TEST(EvaluationTest, AnExpressionOver255CharactersIsNotEvaluated) {
    // Two numbers with no operator between them: the error hangs on the very last character, so
    // code 16 shows that the text was read to its end.
    std::string longest = "1" + std::string(253, ' ') + "1";  // error 16 when evaluated
    ASSERT_EQ(longest.size(), 255u);
    Outcome evaluated = Evaluate(longest.c_str());
    EXPECT_EQ(evaluated.code, 16);

    TESTNUMEXPR("", "=", "1", nullptr);  // leaves an error pending
    std::string too_long = longest + " ";
    // At 256 characters the refusal goes straight to the caller and bypasses the error record. The
    // length has to be checked before a pending error is dropped, or the comparison's reason would
    // be lost here.
    Outcome refused = Evaluate(too_long.c_str());
    EXPECT_EQ(refused.code, -1);
    EXPECT_EQ(refused.text, "Expression longer than 255 characters");
    Outcome pending = ErrorString();
    EXPECT_EQ(pending.text, "Invalid test expression length");  // untouched
    EXPECT_EQ(pending.code, -1);
}

TEST(EvaluationTest, ComparesTwoExpressions) {
    // Each of the six operators has a case that holds and one that does not. 1/3 against 2/6 needs
    // both quotients to round to the same real, and -0 has to equal 0.
    const struct {
        const char* left;
        const char* op;
        const char* right;
        std::int16_t result;
    } cases[] = {
        {"1+1", "=", "2", -1}, {"1", "<>", "1", 0},  {"2", "<=", "2", -1}, {"3", ">=", "2", -1},
        {"1", "<", "2", -1},   {"2", "<", "1", 0},   {"2", ">", "1", -1},  {"1", ">", "1", 0},
        {"1", "<=", "0", 0},   {"1", ">=", "2", 0},  {"1", "=", "2", 0},   {"-1", "<>", "1", -1},
        {"1/3", "=", "2/6", -1}, {"-0", "=", "0", -1},
    };
    for (const auto& c : cases) {
        Comparison test = Compare(c.left, c.op, c.right);
        EXPECT_EQ(test.result, c.result) << c.left << " " << c.op << " " << c.right;
        EXPECT_EQ(test.tested, -1) << c.left << " " << c.op << " " << c.right;
        EXPECT_EQ(ErrorString().text, "No Error");
    }
}

TEST(EvaluationTest, ATestThatIsNotMadeLeavesItsReason) {
    // A null text counts as empty, and a space in the operator is not trimmed away. 1/0 with !=
    // reports the division and not the operator, so the left side is evaluated before the operator
    // is judged.
    const struct {
        const char* left;
        const char* op;
        const char* right;
        const char* message;
        std::int16_t code;
    } cases[] = {
        {"", "=", "1", "Invalid test expression length", -1},
        {"1", "", "1", "Invalid test expression length", -1},
        {"1", "=", nullptr, "Invalid test expression length", -1},
        {"1", "!=", "1", "Invalid numeric expression operator \"!=\"", -1},
        {"1", "=<", "1", "Invalid numeric expression operator \"=<\"", -1},
        {"1", " =", "1", "Invalid numeric expression operator \" =\"", -1},
        {"1/0", "!=", "1", "Divide by Zero", 14},
        {"1", "=", "2=2", "Variable equates not supported", 19},
        {"1", "<", "(1", "Missing \")\"", 7},
    };
    for (const auto& c : cases) {
        Comparison test = Compare(c.left, c.op, c.right);
        EXPECT_EQ(test.result, 0) << c.message;
        EXPECT_EQ(test.tested, 0) << c.message;
        // Read in each round, because the next comparison would replace the reason.
        Outcome reason = ErrorString();
        EXPECT_EQ(reason.text, c.message);
        EXPECT_EQ(reason.code, c.code) << c.message;
    }
}

TEST(EvaluationTest, OverLongTestTextsRaiseNothing) {
    std::string long_side(256, '1');
    std::string longest_side = std::string(254, ' ') + "1";
    Evaluate("1/0");  // nothing pending afterwards
    TESTNUMEXPR("", "=", "1", nullptr);
    const struct {
        const char* left;
        const char* op;
        const char* right;
    } cases[] = {
        {"1", "<<=", "1"},
        {long_side.c_str(), "=", "1"},
        {"1", "=", long_side.c_str()},
    };
    // The record is not read inside the loop, since reading would consume the error whose survival
    // is checked afterwards. The three characters of <<= are refused silently, unlike the two of
    // !=, which leave a message.
    for (const auto& c : cases) {
        Comparison test = Compare(c.left, c.op, c.right);
        EXPECT_EQ(test.result, 0);
        EXPECT_EQ(test.tested, 0);
    }
    EXPECT_EQ(ErrorString().text, "Invalid test expression length");  // still the earlier one
    EXPECT_EQ(Compare(longest_side.c_str(), "=", longest_side.c_str()).tested, -1);
}

TEST(EvaluationTest, ANewEvaluationDropsAnUnreadError) {
    Compare("1", "!=", "1");
    EXPECT_EQ(Evaluate("1+1").text, "2");
    EXPECT_EQ(ErrorString().text, "No Error");
    Compare("1", "!=", "1");
    EXPECT_EQ(Compare("1", "=", "1").tested, -1);
    EXPECT_EQ(ErrorString().text, "No Error");
}

TEST(EvaluationTest, NullArgumentsAreEmptyTextsOrNotWritten) {
    std::int16_t code = 99;
    // Without a place for the text the evaluation still runs, stores its code and consumes its
    // error.
    EVALEXPRESSION(nullptr, "1/0", &code);
    EXPECT_EQ(code, 14);
    EXPECT_EQ(ErrorString().text, "No Error");
    ShortText result;
    EVALEXPRESSION(&result, nullptr, nullptr);
    EXPECT_EQ(base::View(result), "0");
    EVALEXPRESSION(nullptr, "2", nullptr);

    EXPECT_EQ(TESTNUMEXPR("1", "=", "1", nullptr), -1);
    // Null texts fail as empty ones do and leave the reason that the next call fetches.
    EXPECT_EQ(TESTNUMEXPR(nullptr, nullptr, nullptr, nullptr), 0);
    EVALERRORSTRING(&result, nullptr);
    EXPECT_EQ(base::View(result), "Invalid test expression length");
    TESTNUMEXPR("1", "?", "1", nullptr);
    code = 5;
    EVALERRORSTRING(nullptr, &code);
    EXPECT_EQ(code, -1);
    EVALERRORSTRING(nullptr, nullptr);
}

TEST(EvaluationTest, OneErrorRecordServesEveryTask) {
    TaskThread first;
    TaskThread second;
    // Each task gets an object of its own, so an error that one raises and the other reads cannot
    // be kept in either object.
    first.Run([] { CREATESCROBJECT(); });
    second.Run([] { CREATESCROBJECT(); });

    EXPECT_EQ(first.Run([] { return Compare("1/0", "=", "1").tested; }), 0);
    Outcome read = second.Run([] { return ErrorString(); });
    EXPECT_EQ(read.text, "Divide by Zero");
    EXPECT_EQ(read.code, 14);
    EXPECT_EQ(first.Run([] { return ErrorString(3); }).code, 3);  // already taken

    first.Run([] { Compare("", "=", "1"); });
    EXPECT_EQ(second.Run([] { return Evaluate("2*2").text; }), "4");  // drops it
    EXPECT_EQ(first.Run([] { return ErrorString(); }).text, "No Error");
}

TEST(EvaluationTest, VariablesAreThoseOfTheCallersObject) {
    TaskThread first;
    TaskThread second;
    // The same name is an integer in one object and a real in the other, so a mix-up changes the
    // results. 40000 is also beyond a signed 16-bit integer.
    first.Run([] {
        CREATESCROBJECT();
        ADDVARIABLE("X", 2, "40000");
    });
    second.Run([] {
        CREATESCROBJECT();
        ADDVARIABLE("X", 3, "-0.25");
    });
    EXPECT_EQ(first.Run([] { return Evaluate("X+1").text; }), "40001");
    EXPECT_EQ(second.Run([] { return Evaluate("X*4").text; }), "-1");
    EXPECT_EQ(first.Run([] { return Compare("X", ">", "39999").result; }), -1);
}

}  // namespace
}  // namespace rivevare
