// The guarded operations and the built-in functions: their bounds, their
// errors and the argument cells.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "eval/eval_error.h"
#include "eval/guarded.h"
#include "platform/heap.h"
#include "text/number_text.h"
#include "text/short_text.h"

namespace rivevare::eval {
namespace {

Real6 R(const char* text) {
    Real6 value;
    EXPECT_TRUE(ParseReal(text, value)) << text;
    return value;
}

std::int16_t TakeCode() {
    ShortText message;
    std::int16_t code = 0;
    TakeEvalError(message, code);
    return code;
}

std::string TakeMessage() {
    ShortText message;
    std::int16_t code = 0;
    TakeEvalError(message, code);
    return std::string(View(message));
}

bool IsSixZeroBytes(Real6 value) {
    for (std::uint8_t byte : value.bytes) {
        if (byte != 0) return false;
    }
    return true;
}

// A result: its value (checked to 1 part in 1E11), or the error it raises.
struct Expected {
    long double value;
    std::int16_t error;
};
constexpr Expected Value(long double v) { return {v, 0}; }
constexpr Expected Error(std::int16_t code) { return {0, code}; }

void Check(Real6 result, Expected expected, const std::string& what) {
    if (expected.error != 0) {
        EXPECT_EQ(TakeCode(), expected.error) << what;
        return;
    }
    EXPECT_FALSE(EvalErrorPending()) << what;
    DropEvalError();
    long double got = ToLongDouble(result);
    if (expected.value == 0) {
        EXPECT_TRUE(IsSixZeroBytes(result)) << what;
    } else {
        EXPECT_NEAR(static_cast<double>(got / expected.value), 1.0, 1e-11) << what;
    }
}

using Operation = Real6 (*)(Real6, Real6) noexcept;

struct OperationCase {
    const char* name;
    Operation op;
    const char* a;
    const char* b;
    Expected expected;
};

TEST(GuardedTest, OperationsComputeFlushOrRefuse) {
    const OperationCase cases[] = {
        {"mul", GuardedMultiply, "1E20", "1E16", Value(1e36L)},
        {"mul", GuardedMultiply, "1E20", "1E18", Error(kErrorOverflow)},
        {"mul", GuardedMultiply, "1E-20", "1E-20", Value(0)},
        {"mul", GuardedMultiply, "2E-19", "1E-18", Value(2e-37L)},
        {"mul", GuardedMultiply, "0", "1E38", Value(0)},
        {"mul", GuardedMultiply, "-3", "2.5", Value(-7.5L)},
        {"mul", GuardedMultiply, "1E37", "1", Value(1e37L)},
        {"mul", GuardedMultiply, "1E37", "1.0000001", Error(kErrorOverflow)},
        {"div", GuardedDivide, "5", "0", Error(kErrorDivideByZero)},
        {"div", GuardedDivide, "0", "0", Error(kErrorDivideByZero)},
        {"div", GuardedDivide, "0", "5", Value(0)},
        {"div", GuardedDivide, "1E20", "1E-18", Error(kErrorOverflow)},
        {"div", GuardedDivide, "1E-20", "1E20", Value(0)},
        {"div", GuardedDivide, "1", "3", Value(1.0L / 3)},
        {"div", GuardedDivide, "1E-36", "2", Value(5e-37L)},
        {"add", GuardedAdd, "1E38", "1", Error(kErrorOverflow)},
        {"add", GuardedAdd, "1E38", "-1", Value(1e38L)},
        {"add", GuardedAdd, "-1E37", "1E37", Value(0)},
        {"add", GuardedAdd, "-1E38", "-1", Error(kErrorOverflow)},
        {"add", GuardedAdd, "5E36", "5E36", Value(1e37L)},
        {"add", GuardedAdd, "6E36", "5E36", Error(kErrorOverflow)},
        {"add", GuardedAdd, "0.1", "0.2", Value(0.3L)},
        {"sub", GuardedSubtract, "1E38", "1", Value(1e38L)},
        {"sub", GuardedSubtract, "-1E37", "1E37", Error(kErrorOverflow)},
        {"sub", GuardedSubtract, "1E37", "-1E37", Error(kErrorOverflow)},
        {"sub", GuardedSubtract, "-1E38", "-1E38", Value(0)},
        {"sub", GuardedSubtract, "2", "5", Value(-3)},
    };
    for (const OperationCase& c : cases) {
        Check(c.op(R(c.a), R(c.b)), c.expected, std::string(c.name) + " " + c.a + " " + c.b);
    }
}

TEST(GuardedTest, OverflowsOfTheOperatorsHaveNoDetail) {
    GuardedMultiply(R("1E20"), R("1E18"));
    EXPECT_EQ(TakeMessage(), "Arithmetic Overflow");
    GuardedAdd(R("1E38"), R("1"));
    EXPECT_EQ(TakeMessage(), "Arithmetic Overflow");
}

TEST(GuardedTest, TheSumLimitIsTheNearestRealTo1E37) {
    EXPECT_EQ(ToLongDouble(kSumLimit), 9999999999997247579694765916372860928.0L);
    EXPECT_EQ(Compare(kSumLimit, R("1E37")), 0);
}

// The stack of one call, arguments pushed from left to right.
class ArgumentStack {
public:
    ArgumentStack(std::initializer_list<const char*> arguments) {
        for (const char* text : arguments) EXPECT_TRUE(PushArgument(top, R(text)));
    }
    ~ArgumentStack() { ReleaseArguments(top); }
    ArgumentCell* top = nullptr;
};

struct BuiltinCase {
    int number;
    const char* name;
    std::initializer_list<const char*> arguments;
    Expected expected;
};

TEST(GuardedTest, BuiltinFunctions) {
    const long double pi = 3.14159265358979323846L;
    const BuiltinCase cases[] = {
        {1, "ABS", {"-3"}, Value(3)},
        {1, "ABS", {"0"}, Value(0)},
        {1, "ABS", {"2.5"}, Value(2.5L)},
        {2, "ARCTAN", {"1"}, Value(pi / 4)},
        {3, "COS", {"0"}, Value(1)},
        {4, "EXP", {"1"}, Value(2.71828182845904523536L)},
        {4, "EXP", {"85"}, Value(std::exp(85.0L))},
        {4, "EXP", {"85.1956"}, Value(std::exp(ToLongDouble(R("85.1956"))))},
        {4, "EXP", {"85.1957"}, Error(kErrorOverflow)},
        {4, "EXP", {"86"}, Error(kErrorOverflow)},
        {4, "EXP", {"-86"}, Value(0)},
        {4, "EXP", {"-85"}, Value(std::exp(-85.0L))},
        {5, "LN", {"1"}, Value(0)},
        {5, "LN", {"10"}, Value(2.30258509299404568402L)},
        {5, "LN", {"0"}, Error(kErrorInvalidParameter)},
        {5, "LN", {"-1"}, Error(kErrorInvalidParameter)},
        {6, "PI", {}, Value(pi)},
        {6, "PI", {"1"}, Error(kErrorParameterCount)},
        {7, "SIN", {"0"}, Value(0)},
        {7, "SIN", {"1"}, Value(std::sin(1.0L))},
        {8, "SQR", {"3E18"}, Value(9e36L)},
        {8, "SQR", {"4E18"}, Error(kErrorOverflow)},
        {8, "SQR", {"1E-19"}, Value(0)},
        {8, "SQR", {"-1.5"}, Value(2.25L)},
        {8, "SQR", {"0"}, Value(0)},
        {9, "SQRT", {"16"}, Value(4)},
        {9, "SQRT", {"0"}, Value(0)},
        {9, "SQRT", {"2"}, Value(1.41421356237309504880L)},
        {9, "SQRT", {"-1"}, Error(kErrorInvalidParameter)},
        {1, "ABS", {}, Error(kErrorParameterMissing)},
        {9, "SQRT", {"1", "2"}, Error(kErrorParameterCount)},
    };
    for (const BuiltinCase& c : cases) {
        ArgumentStack stack(c.arguments);
        Check(CallBuiltin(c.number, stack.top, c.name), c.expected, c.name);
    }
}

TEST(GuardedTest, BuiltinErrorsNameTheFunction) {
    const struct {
        int number;
        const char* name;
        std::initializer_list<const char*> arguments;
        const char* message;
    } cases[] = {
        {4, "EXP", {"86"}, "Arithmetic Overflow [EXP]"},
        {8, "SQR", {"4E18"}, "Arithmetic Overflow [SQR]"},
        {5, "LN", {"0"}, "Invalid Parameter [LN]"},
        {9, "SQRT", {"-1"}, "Invalid Parameter [SQRT]"},
        {7, "SIN", {}, "Parameter missing [SIN]"},
        {6, "PI", {"1"}, "Parameter count error [PI]"},
        {1, "ABS", {"1", "2"}, "Parameter count error [ABS]"},
    };
    for (const auto& c : cases) {
        ArgumentStack stack(c.arguments);
        CallBuiltin(c.number, stack.top, c.name);
        EXPECT_EQ(TakeMessage(), c.message);
    }
}

TEST(GuardedTest, ExtraArgumentsStayAfterOnlyTheRightmostIsConsumed) {
    ArgumentStack stack({"1", "2", "3"});
    std::size_t cells = platform::HeapLiveBlocks();
    CallBuiltin(1, stack.top, "ABS");
    EXPECT_EQ(TakeCode(), kErrorParameterCount);
    EXPECT_EQ(platform::HeapLiveBlocks(), cells - 1);
    ASSERT_NE(stack.top, nullptr);
    EXPECT_EQ(Compare(stack.top->value, R("2")), 0);

    ArgumentStack pi({"1"});
    CallBuiltin(6, pi.top, "PI");
    EXPECT_EQ(TakeCode(), kErrorParameterCount);
    EXPECT_NE(pi.top, nullptr);  // PI pops nothing
}

TEST(GuardedTest, ACellThatCannotBeHadRaisesOutOfMemory) {
    ArgumentCell* top = nullptr;
    ASSERT_TRUE(PushArgument(top, R("1")));
    ArgumentCell* first = top;
    platform::HeapFailNth(1);
    EXPECT_FALSE(PushArgument(top, R("2")));
    EXPECT_EQ(top, first);
    EXPECT_EQ(TakeMessage(), "Out of Memory");
    ReleaseArguments(top);
    EXPECT_EQ(top, nullptr);
    EXPECT_EQ(platform::HeapLiveBlocks(), 0u);
    platform::HeapResetKnobs();
}

}  // namespace
}  // namespace rivevare::eval
