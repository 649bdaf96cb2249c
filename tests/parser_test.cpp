// The expression parser through EVALEXPRESSION: grammar, precedence, blanks,
// every error with its message, variables, argument cells under memory
// failure, and the deepest nesting on a small stack.
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/heap.h"
#include "base/short_text.h"
#include "objects/script_database.h"
#include "real/real6.h"
#include "rivevare/rivevare.h"
#include "state/object_state.h"
#include "support/real6_words.h"
#include "vars/symbol_store.h"

namespace rivevare {
namespace {

// Feeds expression texts to EVALEXPRESSION and compares the text it writes and the code it sets
// with literal expectations. Tables of rows go through CheckCases, which calls Evaluate for each
// row and also watches the heap's block count; tests that need error positions, changing variables
// or failing allocations call Evaluate themselves. The symbol store and the heap's knobs outlive a
// single test, so whatever a test puts there it must clear before it ends. The nesting test runs
// the same Evaluate on a thread with a chosen stack size and checks the answers after joining it.
struct Outcome {
    std::string text;
    std::int16_t code;
};

// The result is filled with 0xAB and the code starts at 99, which no row expects, so a call that
// leaves either one unwritten shows up as a mismatch instead of passing on leftover zeros. The
// text is copied into a std::string because the ShortText it is viewed in ends with this function.
Outcome Evaluate(const std::string& expression) {
    ShortText result;
    std::memset(&result, 0xAB, sizeof result);
    std::int16_t code = 99;
    EVALEXPRESSION(&result, expression.c_str(), &code);
    return {std::string(base::View(result)), code};
}

struct Case {
    const char* expression;
    const char* text;
    std::int16_t code;
};

// The block count is taken once, before the first row, so a row that leaks makes itself and the
// rows after it fail; the first one reported is the one to look at. The quotes around the
// expression make leading and trailing blanks visible in the message.
void CheckCases(const std::vector<Case>& cases) {
    std::size_t blocks = base::HeapLiveBlocks();
    for (const Case& c : cases) {
        Outcome outcome = Evaluate(c.expression);
        EXPECT_EQ(outcome.text, c.text) << "'" << c.expression << "'";
        EXPECT_EQ(outcome.code, c.code) << "'" << c.expression << "'";
        EXPECT_EQ(base::HeapLiveBlocks(), blocks) << "'" << c.expression << "'";
    }
}

// Several rows tell two groupings apart: "8/2/2" is 2 from left to right but would be 8 from the
// right, and "-2+3" is 1 because the sign covers the first term alone, not the sum. Empty text
// counts as 0 without an error, while a text of blanks alone is refused in the error table further
// down. A negated zero prints without a sign.
TEST(ParserTest, EvaluatesWithPrecedenceSignsAndBlanks) {
    CheckCases({
        {"", "0", 0},
        {"1+2*3", "7", 0},
        {"(1+2)*3", "9", 0},
        {"8/2/2", "2", 0},
        {"2-3-4", "-5", 0},
        {"-2*3", "-6", 0},
        {"-2+3", "1", 0},
        {"-(2+3)", "-5", 0},
        {"+5", "5", 0},
        {"-0", "0", 0},
        {"-(1-1)", "0", 0},
        {"2*(-3)", "-6", 0},
        {"-(-(-(1)))", "-1", 0},
        {"((((1))))", "1", 0},
        {" \t1 +\t2 * ( 3 - 1 ) \t", "5", 0},
        {"2.5*2", "5", 0},
        {"-0.5", "-0.5", 0},
        {"1/3", "0.33333333", 0},
        {"2/3", "0.66666667", 0},
        {"1.5e3", "1500", 0},
        {"1.5E+3", "1500", 0},
        {"15E-1", "1.5", 0},
        {".", "0", 0},
        {"5.", "5", 0},
        {".5+.5", "1", 0},
    });
}

// Blank runs of every length up to past two words of eight, spaces and
// tabs mixed, wherever blanks may stand: each is skipped whole and no
// further, so that what follows it is read, or placed in an error, at its
// own character; bytes one bit away from a blank are no blanks.
TEST(ParserTest, SkipsBlankRunsOfEveryLengthToTheirEnd) {
    const std::string trailing = "Invalid characters after expression";
    for (std::size_t length = 0; length <= 20; ++length) {
        std::string run;
        // Since i * 7 leaves the same remainder by 3 as i, every third character is a tab, and the
        // length shifts where the first one falls. Length 4 gives space, space, tab, space; length
        // 0 gives an empty run, so the rows are also tried without the extra blanks.
        for (std::size_t i = 0; i < length; ++i) run += (i * 7 + length) % 3 == 0 ? '\t' : ' ';
        // Positions count from 1. In "1" + run + " 2" the digit 1 is at 1, the run ends at length
        // + 1, the fixed space is at length + 2 and the 2 at length + 3. "1*" + run is length + 2
        // characters long, so its length + 3 lies one past the end, where the missing factor was
        // looked for.
        const struct {
            std::string expression;
            std::string text;
            std::int16_t code;
            std::size_t position;
        } cases[] = {
            {run + "1" + run + "+" + run + "2" + run, "3", 0, 0},
            {"(1" + run + ")" + run + "*" + run + "2", "2", 0, 0},
            {"1" + run + " 2", trailing, 16, length + 3},
            {"1" + run + "\xA0", trailing, 16, length + 2},
            {"1" + run + "\x89", trailing, 16, length + 2},
            {"1" + run + ")", trailing, 16, length + 2},
            {"1*" + run, "Expected a Factor", 11, length + 3},
        };
        for (const auto& c : cases) {
            Outcome outcome = Evaluate(c.expression);
            EXPECT_EQ(outcome.text, c.text) << "'" << c.expression << "'";
            EXPECT_EQ(outcome.code, c.code) << "'" << c.expression << "'";
            // Rows that succeed carry 0 as a filler and their position is not compared. The
            // position call takes no argument naming an evaluation, so it has to be made before
            // the next Evaluate.
            if (c.code != 0) {
                EXPECT_EQ(static_cast<std::size_t>(rv_eval_error_position()), c.position) << "'" << c.expression << "'";
            }
        }
    }
}

// Function names match in any case and may have blanks before the bracket, and messages show them
// in capitals. The long number rows pin the precision: 1234567890123456789 comes back as
// 1234567890100000000, eleven significant digits. "ABS(3,4)" reports the count, but "ABS(3,)"
// reports the empty second argument, so arguments are parsed before they are counted.
TEST(ParserTest, CallsBuiltinFunctions) {
    CheckCases({
        {"PI", "3.14159265", 0},
        {"pi", "3.14159265", 0},
        {"sqrt(16)", "4", 0},
        {"SIN (0)", "0", 0},
        {"Abs( -3 )", "3", 0},
        {"sqr(1+2)", "9", 0},
        {"ABS(1-SQR(2))", "3", 0},
        {"LN(EXP(2))", "2", 0},
        {"COS(0)+ARCTAN(0)", "1", 0},
        {"2*PI/PI", "2", 0},
        // A number alone as the argument, in every form it takes.
        {"ABS(-3)", "3", 0},
        {"ABS(+2.5)", "2.5", 0},
        {"ABS(-.5)", "0.5", 0},
        {"ABS(5.)", "5", 0},
        {"SQR(-0)", "0", 0},
        {"ABS(1.5E1)", "15", 0},
        {"ABS(-1e+1)", "10", 0},
        {"ABS(1234567890123456789)", "1234567890100000000", 0},
        {"ABS(99999999999999999999)", "100000000000000000000", 0},
        {"ABS(- 3)", "3", 0},
        {"ABS(-3 )", "3", 0},
        {"ABS(2*3)", "6", 0},
        {"ABS(-2-3)", "5", 0},
        {"PI(1)", "Parameter count error [PI]", 3},
        {"LN(-1)", "Invalid Parameter [LN]", 4},
        {"LN(0)", "Invalid Parameter [LN]", 4},
        {"EXP(100)", "Arithmetic Overflow [EXP]", 5},
        {"ABS(1.2.3)", "Syntax Error [1.2.3]", 1},
        {"ABS(--3)", "Expected an expression", 13},
        {"ABS(-)", "Expected an expression", 13},
        {"ABS(/3)", "Expected an expression", 13},
        {"ABS(.)", "0", 0},
        {"ABS(3,)", "Expected an expression", 13},
        {"ABS(-3", "Missing \")\"", 7},
        {"ABS(3,4)", "Parameter count error [ABS]", 3},
    });
}

// Many rows fix which of two possible errors wins. "foo(1" reports the missing bracket and only
// the closed "foo(1,2)" reports the unknown name; "(1=2" reports the equals sign, not the bracket.
// Text ending right after "ABS(" is a missing bracket, yet "(" alone wants an expression. Messages
// quote a number as it was typed, as in [2e], but a name in capitals.
TEST(ParserTest, ReportsEveryErrorWithItsMessage) {
    const char* kExpression = "Expected an expression";
    CheckCases({
        {"   ", kExpression, 13},
        {"2*-3", kExpression, 13},
        {"--5", kExpression, 13},
        {"2--3", kExpression, 13},
        {"(", kExpression, 13},
        {")", kExpression, 13},
        {"()", kExpression, 13},
        {"*2", kExpression, 13},
        {"1+", "Expected a Term", 12},
        {"-", "Expected a Term", 12},
        {"1*", "Expected a Factor", 11},
        {"1* ", "Expected a Factor", 11},
        {"2 3", "Invalid characters after expression", 16},
        {"2x", "Invalid characters after expression", 16},
        {"(1))", "Invalid characters after expression", 16},
        {"1=1", "Variable equates not supported", 19},
        {"(1=2", "Variable equates not supported", 19},
        {"(1+2", "Missing \")\"", 7},
        {"1/0", "Divide by Zero", 14},
        {"0/0", "Divide by Zero", 14},
        {"1.2.3", "Syntax Error [1.2.3]", 1},
        {"2e", "Syntax Error [2e]", 1},
        {"2E5E3", "Syntax Error [2E5E3]", 1},
        {"1+1e64", "Syntax Error [1e64]", 1},
        {"1E38*10", "Arithmetic Overflow", 5},
        {"EXP(86)", "Arithmetic Overflow [EXP]", 5},
        {"ln(0)", "Invalid Parameter [LN]", 4},
        {"SIN", "Parameter missing [SIN]", 2},
        {"PI(1)", "Parameter count error [PI]", 3},
        {"ABS(1,2)", "Parameter count error [ABS]", 3},
        {"ABS(1", "Missing \")\"", 7},
        {"ABS(1,", "Missing \")\"", 7},
        {"ABS(", "Missing \")\"", 7},
        {"ABS(1 ", "Missing \")\"", 7},
        {"ABS( ", kExpression, 13},  // blanks after "(" or "," call for an expression
        {"ABS(1,\t", kExpression, 13},
        {"ABS(1 2)", "Expected \",\" [ABS]", 6},
        {"sin(1;2)", "Expected \",\" [SIN]", 6},
        {"ABS(,1)", kExpression, 13},
        {"ABS()", kExpression, 13},
        {"ABS(1/0)", "Divide by Zero", 14},
        {"foo", "Identifier is invalid for Variable or Function [FOO]", 18},
        {"1 + x_1", "Identifier is invalid for Variable or Function [X_1]", 18},
        {"_", "Identifier is invalid for Variable or Function [_]", 18},
        {"\xE9t\xE9", "Identifier is invalid for Variable or Function [\xE9T\xE9]", 18},
        {"foo(1", "Missing \")\"", 7},
        {"foo(1,2)", "Identifier is invalid for Variable or Function [FOO]", 18},
        {"SINX(0)", "Identifier is invalid for Variable or Function [SINX]", 18},
    });
}

// ---- Variables -------------------------------------------------------------

class VariablesTest : public ::testing::Test {
protected:
    // Types 2 and 3 are the ones the tests read as numbers; T of type 0 and L of type 6 are there
    // to be refused. The integers reach past 16 bits and to both ends of 32 bits. The
    // sixteen-letter name is later read with three more letters added, and SIN shares its name
    // with a builtin. A failed add stops the setup with the name in the message.
    void SetUp() override {
        const struct {
            const char* name;
            std::int16_t type;
            const char* value;
        } variables[] = {
            {"BIG", 2, "40000"},       {"neg", 2, "-70000"},
            {"MAXINT", 2, "2147483647"}, {"MININT", 2, "-2147483648"},
            {"R", 3, "2.5"},           {"ABCDEFGHIJKLMNOP", 3, "0.25"},
            {"SIN", 2, "5"},           {"T", 0, "12"},
            {"L", 6, "10"},            {"\xE9T\xE9", 3, "1.5"},
            {"LENGTH7", 2, "7"},       {"LENGTH_8", 2, "8"},
        };
        for (const auto& v : variables) ASSERT_GE(ADDVARIABLE(v.name, v.type, v.value), 0) << v.name;
        // What the variable calls never make: a string in the store, and a
        // numeric entry of a kind other than a plain variable.
        ShortText text{};
        base::Assign(text, "abc");
        vars::Add(objects::LoadedState().Symbols, "STR", state::kKindVariable, state::kStoreString, 0xD000, &text);
        // The entry gets the six bytes of the real itself. Its kind is what sets it apart from R:
        // "OTHERKIND(1,2)" yields 7, while "R(1)" is refused for having parameters.
        real::Real6 seven = testing::FromInt32(7);
        vars::Add(objects::LoadedState().Symbols, "OTHERKIND", 1, state::kStoreReal, 0xD000, seven.bytes);
    }
    // The variables must be emptied before the count is read, because the check is for zero blocks
    // and not for a return to an earlier count. A block left behind by a preceding test would
    // therefore fail here too.
    void TearDown() override {
        ZAPVARIABLES();
        base::HeapResetKnobs();
        EXPECT_EQ(base::HeapLiveBlocks(), 0u);
    }
};

// MAXINT-MININT is 2147483647 + 2147483648 = 4294967295, which a signed 32-bit integer cannot
// hold, so the variables have to be turned into reals before the subtraction. In the long sum the
// two limits leave -1, the repeated BIG and NEG leave -60000 and the two R add 5, giving -59996.
TEST_F(VariablesTest, ReadsIntegerAndRealVariables) {
    CheckCases({
        {"BIG", "40000", 0},
        {"big+1", "40001", 0},
        {"NEG", "-70000", 0},
        {"-neg*2", "140000", 0},
        {"MAXINT", "2147483647", 0},
        {"MININT", "-2147483648", 0},
        {"MAXINT-MININT", "4294967295", 0},
        {"r*2", "5", 0},
        {"SQRT(R*BIG/10)", "100", 0},
        {"abcdefghijklmnopQRS*4", "1", 0},
        {"OTHERKIND(1,2)", "7", 0},
        // Names read again in one evaluation, short and long, beyond the first few.
        {"r*r+r", "8.75", 0},
        {"BIG+NEG+R+MAXINT+MININT+BIG+r+neg", "-59996", 0},
        {"abcdefghijklmnopQRS+ABCDEFGHIJKLMNOP", "0.5", 0},
        {"OTHERKIND+OTHERKIND(1)", "14", 0},
        {"length7*LENGTH_8+length7-length_8", "55", 0},
        // Letters beyond ASCII are upper-cased as the variables store names.
        {"\xE9t\xE9*2+\xC9T\xC9", "4.5", 0},
    });
}

// These rows pin the order of the checks. "T(1)" is a type mismatch, so the type is looked at
// before the parameters; "R(1" is a missing bracket, so the argument list is parsed before the
// variable is refused. "OTHERKIND(1/0)" shows that arguments are evaluated even though their
// values do not change the result. The last rows repeat a name to see that a second reading is
// judged like the first.
TEST_F(VariablesTest, RefusesWhatIsNotANumericVariable) {
    CheckCases({
        {"R(1)", "Parameters not allowed", 10},
        {"big (1,2)", "Parameters not allowed", 10},
        {"T", "Type Mismatch", 8},
        {"T(1)", "Type Mismatch", 8},
        {"L", "Type Mismatch", 8},
        {"STR", "Type Mismatch", 8},
        {"OTHERKIND(1/0)", "Divide by Zero", 14},
        {"SIN", "Parameter missing [SIN]", 2},
        {"R(1", "Missing \")\"", 7},
        {"RR", "Identifier is invalid for Variable or Function [RR]", 18},
        {"R+R(1)", "Parameters not allowed", 10},
        {"T+T", "Type Mismatch", 8},
        {"RR+R+RR", "Identifier is invalid for Variable or Function [RR]", 18},
    });
}

// A variable read by an evaluation is read as it is now by the next one:
// after a new value, after the variables were emptied and made again, and
// after another variable took the place of one that was removed.
TEST(VariableChangesTest, EachEvaluationReadsTheVariablesAsTheyAre) {
    ASSERT_GE(ADDVARIABLE("A", 3, "1.5"), 0);
    EXPECT_EQ(Evaluate("A*2").text, "3");
    ASSERT_GE(SETVARIABLE("A", "5"), 0);
    EXPECT_EQ(Evaluate("A*2").text, "10");

    ZAPVARIABLES();
    // Code 18 is the unknown identifier. A node remembered from before the emptying would give 10
    // here instead.
    EXPECT_EQ(Evaluate("A").code, 18);
    ASSERT_GE(ADDVARIABLE("A", 2, "7"), 0);
    EXPECT_EQ(Evaluate("A+A").text, "14");

    ZAPVARIABLES();
    ASSERT_GE(ADDVARIABLE("B", 2, "8"), 0);
    EXPECT_EQ(Evaluate("A").code, 18);
    EXPECT_EQ(Evaluate("B").text, "8");
    // The name returns as text where it was a number before, so an evaluator still holding the
    // earlier type or node would answer with a number and not with the mismatch.
    ASSERT_GE(ADDVARIABLE("A", 0, "text"), 0);
    EXPECT_EQ(Evaluate("A").text, "Type Mismatch");
    ASSERT_GE(ADDVARIABLE("C", 3, "0.5"), 0);
    EXPECT_EQ(Evaluate("B+C").text, "8.5");
    // This test has no fixture to clean up after it, and later tests expect an empty store and no
    // live blocks.
    ZAPVARIABLES();
}

// Emptying the store forgets every node the evaluator found, whatever the
// store's counts say afterwards: here the count of bytes is put back where it
// was, as 2^32 bytes of adds would bring it round, so that a new store of one
// node has the counts of the old one.
TEST(VariableChangesTest, AnEmptiedStoreIsNotReadWhateverItsCounts) {
    state::SymbolStore& store = objects::LoadedState().Symbols;
    const std::int32_t bytes = store.ByteCount;
    ASSERT_GE(ADDVARIABLE("A", 3, "111"), 0);
    EXPECT_EQ(Evaluate("A").text, "111");
    ZAPVARIABLES();
    // This must come between the emptying and the next add. A and B have names of one letter, the
    // same type and values of three digits, so adding B raises the count by as much as adding A
    // did. If the evaluator went by the counts alone, it would take B's store for A's and not
    // report A as unknown.
    store.ByteCount = bytes;
    ASSERT_GE(ADDVARIABLE("B", 3, "222"), 0);
    EXPECT_EQ(Evaluate("A").code, 18);
    EXPECT_EQ(Evaluate("B").text, "222");
    ZAPVARIABLES();
}

// ---- Argument cells when memory fails ---------------------------------------

TEST(ArgumentCellTest, NoCellIsLeftWhenAnyAllocationFails) {
    // With enough memory the first text ends in a parameter count error, since ABS gets two
    // arguments, and the second runs to a value. Cells are thus checked on the way out of an error
    // as well as after success.
    const std::string expression = "ABS(SQRT(16), 2) + SIN(COS(0), 1, 2) + SQR(3)";
    const std::string plain = "SQR(ABS(-2)) + SQRT(SQR(3)) * PI";
    for (const std::string& text : {expression, plain}) {
        std::size_t blocks = base::HeapLiveBlocks();
        Outcome outcome{};
        // Each pass makes a later allocation fail, until an evaluation ends with a code other than
        // 15 because the chosen allocation was never reached. If an evaluation makes k
        // allocations, passes 1 to k run out of memory and pass k + 1 ends the loop. The limit of
        // 100 only stops a runaway loop, and the check after it reports that case.
        for (std::uint64_t n = 1; n < 100; ++n) {
            base::HeapFailNth(n);
            outcome = Evaluate(text);
            // On the last pass the failure is still pending, and without the reset it would strike
            // a later evaluation.
            base::HeapResetKnobs();
            EXPECT_EQ(base::HeapLiveBlocks(), blocks) << text << " failing allocation " << n;
            if (outcome.code != 15) break;
            EXPECT_EQ(outcome.text, "Out of Memory");
        }
        EXPECT_NE(outcome.code, 15) << text;
    }
    // ABS(-2) squared is 4, and the root of 9 times PI is 9.42477796.
    EXPECT_EQ(Evaluate(plain).text, "13.42477796");
}

TEST(ArgumentCellTest, ABudgetThatHoldsTwoCellsStopsTheThird) {
    std::size_t in_use = base::HeapBytesInUse();
    // Leaves room for two cells of 16 bytes beyond what is already in use. The budget stays in
    // force for the evaluations below, so they also show that the failed one gave its cells back:
    // two arguments get as far as the count error, code 3, and the nested call succeeds.
    base::HeapSetBudget(in_use + 2 * 16);
    Outcome outcome = Evaluate("ABS(1, 2, 3)");
    EXPECT_EQ(outcome.code, 15);
    EXPECT_EQ(outcome.text, "Out of Memory");
    EXPECT_EQ(Evaluate("ABS(1, 2)").code, 3);
    EXPECT_EQ(Evaluate("ABS(ABS(-1))").text, "1");
    base::HeapResetKnobs();
    EXPECT_EQ(base::HeapBytesInUse(), in_use);
}

// ---- Nesting at the limit, on a 64 KiB stack --------------------------------

// Sanitizers give every frame redzones or shadow work, and an unoptimised
// build spills every local, which make the parser's stack several times
// larger (about 300 KiB at the deepest nesting); there the test gives the
// thread room for them.  Optimised plain builds must fit in 64 KiB.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__OPTIMIZE__)
#define RIVEVARE_TEST_LARGE_FRAMES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
// Serves compilers that announce sanitizers through __has_feature and not through the macros
// tested above. The test is nested because a preprocessor lacking __has_feature could not parse
// the call, even behind a defined() in the same condition.
#define RIVEVARE_TEST_LARGE_FRAMES 1
#endif
#endif
#ifdef RIVEVARE_TEST_LARGE_FRAMES
constexpr std::size_t kNestingStack = 1024 * 1024;
#else
constexpr std::size_t kNestingStack = 64 * 1024;
#endif

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// Serves both as an expected row and as the slot in which the thread leaves its answer.
struct DeepCase {
    std::string expression;
    std::string text;
    std::int16_t code;
};

// Has the signature pthread_create asks for and writes the answers in place, without a lock, so
// the vector must not be touched until the thread is joined. Comparing is left to the caller,
// which keeps the test framework's checks off the small stack.
void* EvaluateDeepCases(void* cases_pointer) {
    auto& cases = *static_cast<std::vector<DeepCase>*>(cases_pointer);
    for (DeepCase& c : cases) {
        Outcome outcome = Evaluate(c.expression);
        c.text = outcome.text;
        c.code = outcome.code;
    }
    return nullptr;
}

TEST(NestingTest, TheDeepestTextsEvaluateOnA64KiBStack) {
    const std::vector<DeepCase> expected = {
        {Repeat("(", 127) + "1" + Repeat(")", 127), "1", 0},
        {Repeat("(", 254) + "1", "Missing \")\"", 7},
        {Repeat("(", 255), "Expected an expression", 13},
        {Repeat("-(", 127) + "1", "Missing \")\"", 7},
        {Repeat("(-", 127) + "1", "Missing \")\"", 7},
        {Repeat("SIN(", 50) + "0" + Repeat(")", 50), "0", 0},
        {Repeat("SIN(", 63) + "0", "Missing \")\"", 7},
        {Repeat("sin (", 51), "Missing \")\"", 7},
        {Repeat("SIN(-", 51), "Expected a Term", 12},
        {Repeat("SIN(+", 42) + "0" + Repeat(")", 42), "0", 0},
        {"ABS(" + Repeat("(", 250) + "1", "Missing \")\"", 7},
        {"ABS(" + Repeat("(", 124) + "-1" + Repeat(")", 124) + ")", "1", 0},
        {Repeat("A(", 127) + "1", "Missing \")\"", 7},
        {Repeat("1+(", 85), "Expected an expression", 13},
    };
    std::vector<DeepCase> cases;
    for (const DeepCase& c : expected) {
        // The longest rows fill the limit exactly: 127 + 1 + 127 = 255 characters, or 51 times the
        // five of "SIN(-". A longer row stops the test before the thread starts.
        ASSERT_LE(c.expression.size(), 255u);
        cases.push_back({c.expression, "", 99});
    }

    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, kNestingStack), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, EvaluateDeepCases, &cases), 0);
    // The join makes the thread's answers visible here, and it must come before this function
    // returns, because the thread works on the local vector.
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
    pthread_attr_destroy(&attributes);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].text, expected[i].text) << expected[i].expression;
        EXPECT_EQ(cases[i].code, expected[i].code) << expected[i].expression;
    }
    EXPECT_EQ(base::HeapLiveBlocks(), 0u);
}

}  // namespace
}  // namespace rivevare
