// The guarded operations and the built-in functions: their bounds, their
// errors and the argument cells.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "base/heap.h"
#include "base/short_text.h"
#include "eval/eval_error.h"
#include "eval/guarded.h"
#include "eval/guarded_value.h"
#include "real/number_text.h"
#include "real/real6_value.h"
#include "support/real6_words.h"

namespace rivevare::eval {
namespace {

// Operands are written as decimal text, parsed into six-byte reals and passed as words to the
// guarded operations, or pushed as argument cells for the built-ins. A result is then judged
// either by its value or by the error left in the shared record. That record has to be emptied
// before the next operation, which is why the checking helpers take or drop the error as they look
// at it. The last test needs no expected values: it runs the same random operands through the word
// and the double forms and wants identical bits, codes and messages.
real::Real6 R(const char* text) {
    real::Real6 value;
    EXPECT_TRUE(real::ParseReal(text, value)) << text;
    return value;
}

RealWord V(const char* text) { return real::WordOf(R(text)); }

// Taking an error removes it, so a test reads either the code or the message of one failure, not
// both through these helpers.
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
    return std::string(base::View(message));
}

// Looks at the stored bytes because a comparison by value could miss sign or fraction bits left
// over in a zero.
bool IsSixZeroBytes(real::Real6 value) {
    for (std::uint8_t byte : value.bytes) {
        if (byte != 0) return false;
    }
    return true;
}

// A result: its value (checked to 1 part in 1E11), or the error it raises.
struct Expected {
    // Carries no meaning when error is nonzero; Check then returns before looking at it.
    long double value;
    std::int16_t error;
};
constexpr Expected Equals(long double v) { return {v, 0}; }
constexpr Expected Raises(std::int16_t code) { return {0, code}; }

// When an error is expected the returned real is ignored. When a value is expected, a pending
// error fails the case and is dropped, so that it cannot be blamed on the next one.
void Check(real::Real6 result, Expected expected, const std::string& what) {
    if (expected.error != 0) {
        EXPECT_EQ(TakeCode(), expected.error) << what;
        return;
    }
    EXPECT_FALSE(EvalErrorPending()) << what;
    DropEvalError();
    long double got = testing::ToLongDouble(result);
    // Zero needs its own branch: the ratio below would divide by it, and a result flushed to zero
    // has to be exactly zero, not merely small.
    if (expected.value == 0) {
        EXPECT_TRUE(IsSixZeroBytes(result)) << what;
    } else {
        // Dividing makes the tolerance relative, so 5e-37 and 1e37 are checked equally strictly.
        // An absolute 1e-11 would accept almost anything for the tiny results.
        EXPECT_NEAR(static_cast<double>(got / expected.value), 1.0, 1e-11) << what;
    }
}

using Operation = RealWord (*)(RealWord, RealWord) noexcept;

struct OperationCase {
    const char* name;
    // The pointer type selects the overload on words; the same function names also exist for
    // doubles.
    Operation op;
    const char* a;
    const char* b;
    Expected expected;
};

TEST(GuardedTest, OperationsComputeFlushOrRefuse) {
    // The upper bound is 1E37 itself, inclusive: 1E37 * 1 passes and 1E37 * 1.0000001 overflows;
    // 5E36 + 5E36 passes and 6E36 + 5E36 does not. Sums that cancel are not held to it, so 1E38 +
    // -1 gives 1E38 while 1E38 + 1 is refused; subtraction mirrors this with the sign of its right
    // side turned. Tiny products become zero (1E-20 * 1E-20) instead of raising an error, but
    // 2e-37 is still kept. A zero divisor is refused even for 0 / 0.
    const OperationCase cases[] = {
        {"mul", GuardedMultiply, "1E20", "1E16", Equals(1e36L)},
        {"mul", GuardedMultiply, "1E20", "1E18", Raises(kErrorOverflow)},
        {"mul", GuardedMultiply, "1E-20", "1E-20", Equals(0)},
        {"mul", GuardedMultiply, "2E-19", "1E-18", Equals(2e-37L)},
        {"mul", GuardedMultiply, "0", "1E38", Equals(0)},
        {"mul", GuardedMultiply, "-3", "2.5", Equals(-7.5L)},
        {"mul", GuardedMultiply, "1E37", "1", Equals(1e37L)},
        {"mul", GuardedMultiply, "1E37", "1.0000001", Raises(kErrorOverflow)},
        {"div", GuardedDivide, "5", "0", Raises(kErrorDivideByZero)},
        {"div", GuardedDivide, "0", "0", Raises(kErrorDivideByZero)},
        {"div", GuardedDivide, "0", "5", Equals(0)},
        {"div", GuardedDivide, "1E20", "1E-18", Raises(kErrorOverflow)},
        {"div", GuardedDivide, "1E-20", "1E20", Equals(0)},
        {"div", GuardedDivide, "1", "3", Equals(1.0L / 3)},
        {"div", GuardedDivide, "1E-36", "2", Equals(5e-37L)},
        {"add", GuardedAdd, "1E38", "1", Raises(kErrorOverflow)},
        {"add", GuardedAdd, "1E38", "-1", Equals(1e38L)},
        {"add", GuardedAdd, "-1E37", "1E37", Equals(0)},
        {"add", GuardedAdd, "-1E38", "-1", Raises(kErrorOverflow)},
        {"add", GuardedAdd, "5E36", "5E36", Equals(1e37L)},
        {"add", GuardedAdd, "6E36", "5E36", Raises(kErrorOverflow)},
        {"add", GuardedAdd, "0.1", "0.2", Equals(0.3L)},
        {"sub", GuardedSubtract, "1E38", "1", Equals(1e38L)},
        {"sub", GuardedSubtract, "-1E37", "1E37", Raises(kErrorOverflow)},
        {"sub", GuardedSubtract, "1E37", "-1E37", Raises(kErrorOverflow)},
        {"sub", GuardedSubtract, "-1E38", "-1E38", Equals(0)},
        {"sub", GuardedSubtract, "2", "5", Equals(-3)},
    };
    for (const OperationCase& c : cases) {
        Check(real::RealOf(c.op(V(c.a), V(c.b))), c.expected, std::string(c.name) + " " + c.a + " " + c.b);
    }
}

TEST(GuardedTest, OverflowsOfTheOperatorsHaveNoDetail) {
    // The returned word is of no interest here, just the message, which is taken before the next
    // operation runs.
    GuardedMultiply(V("1E20"), V("1E18"));
    EXPECT_EQ(TakeMessage(), "Arithmetic Overflow");
    GuardedAdd(V("1E38"), V("1"));
    EXPECT_EQ(TakeMessage(), "Arithmetic Overflow");
}

TEST(GuardedTest, TheConstantsAreTheNearestReals) {
    // 1E37 has no exact six-byte form; the nearest real lies about 2.75E24 below it. The long
    // double literal spells that real out in full.
    EXPECT_EQ(testing::ToLongDouble(kSumLimit), 9999999999997247579694765916372860928.0L);
    // Parsing 1E37 has to give the same real as the limit, or the table's cases at 1E37 would no
    // longer sit exactly on the bound.
    EXPECT_EQ(testing::Compare(kSumLimit, R("1E37")), 0);
    real::Real6 pi = testing::FromLongDouble(4 * std::atan(1.0L)).value;
    EXPECT_EQ(std::memcmp(kPi.bytes, pi.bytes, sizeof pi.bytes), 0);
}

// The stack of one call, arguments pushed from left to right.
class ArgumentStack {
public:
    // Pushing from left to right leaves the rightmost argument on top, where a built-in takes it
    // first.
    ArgumentStack(std::initializer_list<const char*> arguments) {
        for (const char* text : arguments) EXPECT_TRUE(PushArgument(top, V(text)));
    }
    // ApplyBuiltin moves top past the cells it consumes, so this releases just those left over,
    // such as the 1 and 2 of a call to ABS with three arguments.
    ~ArgumentStack() { ReleaseArguments(top); }
    ArgumentCell* top = nullptr;
};

// The built-in of a name, which the test names by the table's names.
const tokens::BuiltinEntry& Builtin(const char* name) {
    // An unknown name fails the test, then falls back to the first table entry so that the
    // caller's reference stays valid.
    const tokens::BuiltinEntry* builtin = tokens::FindBuiltin(name);
    EXPECT_NE(builtin, nullptr) << name;
    return builtin != nullptr ? *builtin : tokens::kBuiltins[0];
}

struct BuiltinCase {
    const char* name;
    // The list does not own its strings' array. That array lives as long as the table of cases,
    // because the entries are brace-initialized in place; a copied case would still point into it.
    std::initializer_list<const char*> arguments;
    Expected expected;
};

TEST(GuardedTest, BuiltinFunctions) {
    const long double pi = 3.14159265358979323846L;
    // The built-ins share the bounds of the operators. The natural logarithm of 1E37 is about
    // 85.19565, so EXP accepts 85.1956 and refuses 85.1957; SQR accepts 3E18 (9e36) and refuses
    // 4E18 (1.6e37). At the small end EXP of -85, about 1.2e-37, is kept, while EXP of -86, about
    // 4.5e-38, becomes zero. Too few arguments and too many raise different errors.
    const BuiltinCase cases[] = {
        {"ABS", {"-3"}, Equals(3)},
        {"ABS", {"0"}, Equals(0)},
        {"ABS", {"2.5"}, Equals(2.5L)},
        {"ARCTAN", {"1"}, Equals(pi / 4)},
        {"COS", {"0"}, Equals(1)},
        {"EXP", {"1"}, Equals(2.71828182845904523536L)},
        {"EXP", {"85"}, Equals(std::exp(85.0L))},
        {"EXP", {"85.1956"}, Equals(std::exp(testing::ToLongDouble(R("85.1956"))))},
        {"EXP", {"85.1957"}, Raises(kErrorOverflow)},
        {"EXP", {"86"}, Raises(kErrorOverflow)},
        {"EXP", {"-86"}, Equals(0)},
        {"EXP", {"-85"}, Equals(std::exp(-85.0L))},
        {"LN", {"1"}, Equals(0)},
        {"LN", {"10"}, Equals(2.30258509299404568402L)},
        {"LN", {"0"}, Raises(kErrorInvalidParameter)},
        {"LN", {"-1"}, Raises(kErrorInvalidParameter)},
        {"PI", {}, Equals(pi)},
        {"PI", {"1"}, Raises(kErrorParameterCount)},
        {"SIN", {"0"}, Equals(0)},
        {"SIN", {"1"}, Equals(std::sin(1.0L))},
        {"SQR", {"3E18"}, Equals(9e36L)},
        {"SQR", {"4E18"}, Raises(kErrorOverflow)},
        {"SQR", {"1E-19"}, Equals(0)},
        {"SQR", {"-1.5"}, Equals(2.25L)},
        {"SQR", {"0"}, Equals(0)},
        {"SQRT", {"16"}, Equals(4)},
        {"SQRT", {"0"}, Equals(0)},
        {"SQRT", {"2"}, Equals(1.41421356237309504880L)},
        {"SQRT", {"-1"}, Raises(kErrorInvalidParameter)},
        {"ABS", {}, Raises(kErrorParameterMissing)},
        {"SQRT", {"1", "2"}, Raises(kErrorParameterCount)},
    };
    for (const BuiltinCase& c : cases) {
        // A new stack for each case, released at the end of the round, keeps leftover arguments of
        // a refused call out of the next one.
        ArgumentStack stack(c.arguments);
        Check(real::RealOf(ApplyBuiltin(Builtin(c.name).function, c.name, stack.top)), c.expected, c.name);
    }
}

TEST(GuardedTest, BuiltinErrorsNameTheFunction) {
    const struct {
        const char* name;
        std::initializer_list<const char*> arguments;
        const char* message;
    } cases[] = {
        {"EXP", {"86"}, "Arithmetic Overflow [EXP]"},
        {"SQR", {"4E18"}, "Arithmetic Overflow [SQR]"},
        {"LN", {"0"}, "Invalid Parameter [LN]"},
        {"SQRT", {"-1"}, "Invalid Parameter [SQRT]"},
        {"SIN", {}, "Parameter missing [SIN]"},
        {"PI", {"1"}, "Parameter count error [PI]"},
        {"ABS", {"1", "2"}, "Parameter count error [ABS]"},
    };
    for (const auto& c : cases) {
        ArgumentStack stack(c.arguments);
        // The name passed here is what appears in brackets in the message; the function value
        // alone decides what is computed.
        ApplyBuiltin(Builtin(c.name).function, c.name, stack.top);
        EXPECT_EQ(TakeMessage(), c.message);
    }
}

TEST(GuardedTest, ExtraArgumentsStayAfterOnlyTheRightmostIsConsumed) {
    ArgumentStack stack({"1", "2", "3"});
    // Counted after the pushes, so the difference below is exactly what the call itself releases.
    std::size_t cells = base::HeapLiveBlocks();
    ApplyBuiltin(Builtin("ABS").function, "ABS", stack.top);
    EXPECT_EQ(TakeCode(), kErrorParameterCount);
    EXPECT_EQ(base::HeapLiveBlocks(), cells - 1);
    ASSERT_NE(stack.top, nullptr);
    // The 3 was consumed, which makes the 2 the new top; the caller still owns the remaining
    // cells.
    EXPECT_EQ(testing::Compare(stack.top->value, R("2")), 0);

    ArgumentStack pi({"1"});
    ApplyBuiltin(Builtin("PI").function, "PI", pi.top);
    EXPECT_EQ(TakeCode(), kErrorParameterCount);
    EXPECT_NE(pi.top, nullptr);  // PI pops nothing
}

TEST(GuardedTest, ACellThatCannotBeHadRaisesOutOfMemory) {
    ArgumentCell* top = nullptr;
    ASSERT_TRUE(PushArgument(top, V("1")));
    ArgumentCell* first = top;
    // Armed after the first push, so that the second push is the one to fail with a cell already
    // on the stack.
    base::HeapFailNth(1);
    EXPECT_FALSE(PushArgument(top, V("2")));
    // A failed push has to leave the stack as it was, or the cell holding 1 could no longer be
    // reached and released.
    EXPECT_EQ(top, first);
    EXPECT_EQ(TakeMessage(), "Out of Memory");
    ReleaseArguments(top);
    EXPECT_EQ(top, nullptr);
    // Zero live blocks in total, not merely as many as before, so a cell leaked by an earlier test
    // in the same process would show here too.
    EXPECT_EQ(base::HeapLiveBlocks(), 0u);
    base::HeapResetKnobs();
}

// ---- The operations on values -----------------------------------------------

// Words for the operations on values to meet their edges: zeros, the ends of
// the exponent range, exponents near another operand's (so that sums
// cancel and results lie near halfway points), fractions with few bits
// (short constants, whose sums and products are often exact halfway
// points) and with all bits.
struct OperandSource {
    // The fixed seed makes every run draw the same operands, so a reported difference can be
    // reproduced.
    std::mt19937_64 random{20261224};
    // The count has to stay below 64, as a shift by the full width is undefined; 0 gives 0.
    std::uint64_t Bits(int count) { return random() & ((std::uint64_t{1} << count) - 1); }
    RealWord Word(int near_exponent) {
        // Starts at 1 because an exponent byte of 0 belongs to zero, which has its own case below.
        int exponent = 1 + static_cast<int>(random() % 255);
        switch (random() % 6) {
            case 0: return real::kZeroWord;
            case 1: exponent = 1 + static_cast<int>(random() % 12); break;
            case 2: exponent = 244 + static_cast<int>(random() % 12); break;
            // Gives an exponent from 45 below to 44 above the other operand's, cut to 1..255; near
            // 100 that is 55 to 144. A real has 40 significant bits, so the range spans sums that
            // cancel as well as those where the smaller operand barely counts.
            case 3: exponent = std::clamp(near_exponent + static_cast<int>(random() % 90) - 45, 1, 255); break;
            default: break;
        }
        std::uint64_t fraction = Bits(39);
        switch (random() % 4) {
            case 0: fraction &= ~Bits(static_cast<int>(random() % 40)); break;
            // Sets every fraction bit except the lowest two, which stay random, so that rounding
            // up can carry through the whole fraction into the exponent.
            case 1: fraction = Bits(39) | ((std::uint64_t{1} << 39) - 4); break;
            default: break;
        }
        // The exponent fills the low byte and the fraction sits above it. The shift binds tighter
        // than the |, so just the fraction is moved.
        return RealWord{static_cast<std::uint64_t>(exponent) | fraction << real::kFractionShift |
                        (random() & 1 ? real::kSignMask : 0)};
    }
};

struct ValueOutcome {
    std::uint64_t bits;
    std::int16_t code;
    std::string message;
};

// An error hides the returned bits, which are reported as 0, so two forms that fail alike compare
// equal whatever they return. Taking the error also empties the record for the next operation.
ValueOutcome OutcomeOf(RealWord result) {
    if (!EvalErrorPending()) return {result.bits, 0, {}};
    ShortText message;
    std::int16_t code = 0;
    TakeEvalError(message, code);
    return {0, code, std::string(base::View(message))};
}

bool operator==(const ValueOutcome& a, const ValueOutcome& b) {
    return a.bits == b.bits && a.code == b.code && a.message == b.message;
}

TEST(GuardedTest, TheOperationsOnValuesGiveWhatTheOperationsOnWordsGive) {
    using ValueOperation = double (*)(double, double) noexcept;
    const struct {
        const char* name;
        // Each row names the same function twice; the types of these two members pick the word
        // overload and the double overload.
        Operation on_words;
        ValueOperation on_values;
    } operations[] = {
        {"add", GuardedAdd, GuardedAdd},
        {"sub", GuardedSubtract, GuardedSubtract},
        {"mul", GuardedMultiply, GuardedMultiply},
        {"div", GuardedDivide, GuardedDivide},
    };
    const char* builtins[] = {"ABS", "ARCTAN", "COS", "EXP", "LN", "PI", "SIN", "SQR", "SQRT"};
    OperandSource source;
    // The count is tested once per round, so a broken operation ends the run after about ten
    // reports instead of flooding the output.
    int differences = 0;
    for (int i = 0; i < 300000 && differences < 10; ++i) {
        RealWord a = source.Word(129);
        // Drawing b near the exponent of a is what makes cancelling sums frequent; independent
        // exponents would mostly lie too far apart.
        RealWord b = source.Word(real::ExponentByte(a));
        for (const auto& op : operations) {
            // The outcome on words is taken completely before the operation on values runs,
            // because both raise their errors in the same record.
            ValueOutcome expected = OutcomeOf(op.on_words(a, b));
            ValueOutcome got =
                OutcomeOf(real::WordOfValue(op.on_values(real::ToDouble(a), real::ToDouble(b))));
            // Written as a negated == because that is the operator defined above for outcomes.
            if (!(got == expected)) {
                ++differences;
                ADD_FAILURE() << op.name << " " << std::hex << a.bits << " " << b.bits << ": " << got.bits << " "
                              << got.code << ", words give " << expected.bits << " " << expected.code;
            }
        }
        // The built-ins take turns, one per round, so each of the nine meets about 33,000
        // operands.
        const char* name = builtins[i % std::size(builtins)];
        tokens::Builtin function = Builtin(name).function;
        // The operand is passed directly and not through argument cells, so this loop builds no
        // stack that would have to be released.
        ValueOutcome expected = OutcomeOf(ApplyBuiltinTo(function, name, 1, a));
        ValueOutcome got = OutcomeOf(real::WordOfValue(ApplyBuiltinToValue(function, name, real::ToDouble(a))));
        if (!(got == expected)) {
            ++differences;
            ADD_FAILURE() << name << " " << std::hex << a.bits << ": " << got.bits << ", words give " << expected.bits;
        }
    }
}

}  // namespace
}  // namespace rivevare::eval
