// The evaluator's error record: messages by code, details, the 255-character
// cut, and taking the pending error.
#include <gtest/gtest.h>

#include <string>

#include "base/short_text.h"
#include "eval/eval_error.h"

namespace rivevare::eval {
namespace {

// The message is copied into a std::string, so a test can keep the results of two takes side by
// side.
struct Taken {
    std::string message;
    std::int16_t code;
};

// The code is loaded before the take because TakeEvalError leaves it alone when nothing is
// pending. No test here raises 777, so an unwritten code cannot pass for a raised one.
Taken Take(std::int16_t code_before = 777) {
    ShortText message;
    std::int16_t code = code_before;
    TakeEvalError(message, code);
    return {std::string(base::View(message)), code};
}

struct RaiseCase {
    std::int16_t code;
    const char* detail;
    const char* message;
};

TEST(EvalErrorTest, ComposesTheMessageOfEveryCode) {
    // A detail follows the fixed text in brackets, and an empty one adds no brackets. Code -1
    // differs: its detail is the whole message. Codes outside 1 to 19 share one general text,
    // still with brackets for a detail, as 20 with "X" shows.
    const RaiseCase cases[] = {
        {1, "1.2.3", "Syntax Error [1.2.3]"},
        {2, "SIN", "Parameter missing [SIN]"},
        {3, "ABS", "Parameter count error [ABS]"},
        {4, "LN", "Invalid Parameter [LN]"},
        {5, "", "Arithmetic Overflow"},
        {6, "ABS", "Expected \",\" [ABS]"},
        {7, "", "Missing \")\""},
        {8, "", "Type Mismatch"},
        {9, "", "Invalid Identifier"},
        {10, "", "Parameters not allowed"},
        {11, "", "Expected a Factor"},
        {12, "", "Expected a Term"},
        {13, "", "Expected an expression"},
        {14, "", "Divide by Zero"},
        {15, "", "Out of Memory"},
        {16, "", "Invalid characters after expression"},
        {17, "", "Variable equate failure"},
        {18, "FOO", "Identifier is invalid for Variable or Function [FOO]"},
        {19, "", "Variable equates not supported"},
        {-1, "Invalid test expression length", "Invalid test expression length"},
        {-1, "", "External Expression Evaluator Error"},
        {0, "", "External Expression Evaluator Error"},
        {20, "X", "External Expression Evaluator Error [X]"},
        {-2, "", "External Expression Evaluator Error"},
        {32767, "", "External Expression Evaluator Error"},
    };
    for (const RaiseCase& c : cases) {
        RaiseEvalError(c.detail, c.code);
        EXPECT_TRUE(EvalErrorPending());
        Taken taken = Take();
        EXPECT_EQ(taken.message, c.message) << "code " << c.code;
        EXPECT_EQ(taken.code, c.code);
        EXPECT_FALSE(EvalErrorPending());
    }
}

TEST(EvalErrorTest, CutsALongMessageAt255Characters) {
    // The fixed text up to the bracket has 48 characters, so the full message would have 48 + 250
    // + 1 = 299. The cut at 255 keeps 207 characters of the detail, and the Z at its end must be
    // gone.
    std::string detail(250, 'A');
    detail.back() = 'Z';
    RaiseEvalError(detail, kErrorUnknownIdentifier);
    Taken taken = Take();
    ASSERT_EQ(taken.message.size(), 255u);
    EXPECT_EQ(taken.message.substr(0, 48), "Identifier is invalid for Variable or Function [");
    EXPECT_EQ(taken.message.back(), 'A');  // inside the detail, no bracket

    RaiseEvalError(std::string(300, 'B'), kErrorComposed);
    EXPECT_EQ(Take().message, std::string(255, 'B'));
}

TEST(EvalErrorTest, TheLatestRaiseWinsAndATakeClearsIt) {
    RaiseEvalError("ABS", kErrorParameterCount);
    RaiseEvalError({}, kErrorDivideByZero);
    Taken first = Take();
    EXPECT_EQ(first.message, "Divide by Zero");
    EXPECT_EQ(first.code, 14);
    // 42 is neither of the raised codes, so getting it back shows that the overwritten ABS error
    // was not kept behind the newer one.
    Taken second = Take(42);
    EXPECT_EQ(second.message, "No Error");
    EXPECT_EQ(second.code, 42);
}

TEST(EvalErrorTest, NothingRaisedGivesNoErrorAndLeavesTheCode) {
    Taken taken = Take(-123);
    EXPECT_EQ(taken.message, "No Error");
    EXPECT_EQ(taken.code, -123);
}

TEST(EvalErrorTest, DroppingDiscardsThePendingError) {
    RaiseEvalError("X", kErrorSyntax);
    DropEvalError();
    EXPECT_FALSE(EvalErrorPending());
    // The 5 comes back unchanged instead of the syntax code 1.
    EXPECT_EQ(Take(5).code, 5);
}

}  // namespace
}  // namespace rivevare::eval
