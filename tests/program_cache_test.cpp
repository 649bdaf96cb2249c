// The cache of compiled expressions: a text evaluated again gives exactly
// what evaluating it afresh gives, errors in the order the descent meets
// them included; its variables are read at their values of the moment and
// looked up again when the tables change or another object is selected; a
// full store runs what it holds and gives way to texts that come more often.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/short_text.h"
#include "eval/program_cache.h"
#include "rivevare/rivevare.h"
#include "support/task_thread.h"

namespace rivevare {
namespace {

using testing::TaskThread;

struct Answer {
    std::string text;
    std::int16_t code;
    std::int16_t position;

    bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answer& a) {
    return out << '"' << a.text << "\" code " << a.code << " at " << a.position;
}

Answer Evaluate(const std::string& expression) {
    ShortText result;
    std::int16_t code = 99;
    EVALEXPRESSION(&result, expression.c_str(), &code);
    return {std::string(base::View(result)), code, rv_eval_error_position()};
}

// The answer afresh, and then those of the cache: the text seen once,
// compiled and kept, run from what was kept.
void ExpectCachedAsFresh(const std::string& expression, const Answer& expected) {
    eval::SetProgramCache(false);
    EXPECT_EQ(Evaluate(expression), expected) << expression << " afresh";
    eval::SetProgramCache(true);
    for (int sight = 1; sight <= 3; ++sight) EXPECT_EQ(Evaluate(expression), expected) << expression << " " << sight;
}

TEST(ProgramCacheTest, GivesWhatEvaluatingAfreshGives) {
    CREATESCROBJECT();
    ASSERT_EQ(ADDVARIABLE("X", 2, "7"), 0);
    ASSERT_EQ(ADDVARIABLE("S", 0, "text"), 0);
    const struct {
        const char* expression;
        Answer answer;
    } cases[] = {
        {"1+2*3", {"7", 0, 0}},
        {"X*2+ABS(-X)/7", {"15", 0, 0}},
        {"-X", {"-7", 0, 0}},
        {"-(X-X)", {"0", 0, 0}},
        {"1/0+)", {"Divide by Zero", 14, 2}},  // met before the syntax error
        {"X/0+)", {"Divide by Zero", 14, 2}},
        {"Y/0+)", {"Identifier is invalid for Variable or Function [Y]", 18, 1}},
        {"X+(1", {"Missing \")\"", 7, 5}},
        {"S+1/0", {"Type Mismatch", 8, 1}},
        {"X(1)", {"Parameters not allowed", 10, 1}},
        {"ABS(X, 1/0)", {"Divide by Zero", 14, 9}},
        {"ABS(X, 1)", {"Parameter count error [ABS]", 3, 1}},
        {"SQRT(X-8)", {"Invalid Parameter [SQRT]", 4, 1}},
        {"X*1E36*10", {"Arithmetic Overflow", 5, 7}},
        {"X 2", {"Invalid characters after expression", 16, 3}},
        {"X/0=1", {"Variable equates not supported", 19, 4}},
        {"1.2.3*X", {"Syntax Error [1.2.3]", 1, 1}},
        {" 2.5 ", {"2.5", 0, 0}},
        {"X", {"7", 0, 0}},
        {"S", {"Type Mismatch", 8, 1}},
        {"X)", {"Invalid characters after expression", 16, 2}},
    };
    for (const auto& c : cases) ExpectCachedAsFresh(c.expression, c.answer);
    DESTROYSCROBJECT(0);
}

// A name alone is read on a path of its own, so it is followed as well as a
// text of several names.
TEST(ProgramCacheTest, ReadsVariablesAsTheTablesAreNow) {
    CREATESCROBJECT();
    auto expect = [&](const std::string& text, const char* value, std::int16_t code) {
        for (int sight = 1; sight <= 3; ++sight) {
            Answer answer = Evaluate(text);
            EXPECT_EQ(answer.text, value) << text << " " << sight;
            EXPECT_EQ(answer.code, code) << text << " " << sight;
        }
    };
    const char* unknown_x = "Identifier is invalid for Variable or Function [X]";
    expect("X*2+Y", unknown_x, 18);
    expect("X", unknown_x, 18);
    ASSERT_EQ(ADDVARIABLE("X", 2, "7"), 0);
    expect("X*2+Y", "Identifier is invalid for Variable or Function [Y]", 18);
    expect("X", "7", 0);
    ASSERT_EQ(ADDVARIABLE("Y", 3, "0.5"), 0);
    expect("X*2+Y", "14.5", 0);
    ASSERT_EQ(SETVARIABLE("X", "-70000"), 2);  // a new value, the same node
    expect("X*2+Y", "-139999.5", 0);
    expect("X", "-70000", 0);
    ZAPVARIABLES();
    expect("X*2+Y", unknown_x, 18);
    expect("X", unknown_x, 18);
    ASSERT_EQ(ADDVARIABLE("Y", 0, "text"), 0);
    ASSERT_EQ(ADDVARIABLE("X", 3, "1.25"), 0);
    expect("X*2+Y", "Type Mismatch", 8);
    expect("X", "1.25", 0);
    expect("Y", "Type Mismatch", 8);
    DESTROYSCROBJECT(0);
    expect("X*2+Y", unknown_x, 18);  // the detached tables
    expect("X", unknown_x, 18);
}

// More names than the store's known nodes hold, short ones and long ones
// (which the known nodes keep by a hash of their characters): every read
// and every assignment, in either case, still finds the name's own variable.
TEST(ProgramCacheTest, MoreNamesThanTheKnownNodesHoldEachFindTheirOwn) {
    CREATESCROBJECT();
    constexpr int kNames = 600;
    auto name = [](int i) { return (i % 2 == 0 ? "V" : "Variable_") + std::to_string(i); };
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return text;
    };
    for (int i = 0; i < kNames; ++i) ASSERT_EQ(ADDVARIABLE(name(i).c_str(), 2, std::to_string(i).c_str()), 0);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kNames; ++i) {
            std::string assigned = round == 0 ? name(i) : lower(name(i));
            ASSERT_EQ(rv_eval_assign(nullptr, assigned.c_str(), (name(i) + "+1000").c_str()), RV_EVAL_OK) << i;
            EXPECT_EQ(Evaluate(name(i) + "*2").text, std::to_string(2 * (i + 1000 * (round + 1)))) << i;
        }
    }
    DESTROYSCROBJECT(0);
}

TEST(ProgramCacheTest, EachObjectReadsItsOwnVariables) {
    TaskThread first;
    TaskThread second;
    first.Run([] {
        CREATESCROBJECT();
        ADDVARIABLE("X", 2, "40000");
    });
    second.Run([] {
        CREATESCROBJECT();
        ADDVARIABLE("X", 3, "-0.25");
    });
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(first.Run([] { return Evaluate("X*4").text; }), "160000");
        EXPECT_EQ(second.Run([] { return Evaluate("X*4").text; }), "-1");
        EXPECT_EQ(first.Run([] { return Evaluate("X").text; }), "40000");
        EXPECT_EQ(second.Run([] { return Evaluate("X").text; }), "-0.25");
    }
}

// More programs than the store holds: the full store keeps running the hot
// texts it holds while cold ones, each new, are evaluated afresh; then, the
// variable changed, other texts again and again, until the store gives way
// to them.  Every text keeps its own value throughout.
TEST(ProgramCacheTest, AFullStoreRunsWhatItHoldsAndGivesWayToNewTexts) {
    CREATESCROBJECT();
    ASSERT_EQ(ADDVARIABLE("X", 2, "1000"), 0);
    auto text = [](const char* kind, int i) { return "ABS(X) * 2 + " + std::to_string(i) + kind; };
    constexpr int kBatch = 64;
    // Enough batches of cold texts to fill the store, each program more than
    // 64 bytes, and then a few windows more.
    constexpr int kRounds = static_cast<int>(eval::kProgramStoreBytes / 64 / kBatch) * 3;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kBatch; ++i) {
            ASSERT_EQ(Evaluate(text(" - (X + X) / 2", i)).text, std::to_string(i + 1000)) << round << " " << i;
            int cold = round * kBatch + i;
            for (int sight = 1; sight <= 2; ++sight) {
                ASSERT_EQ(Evaluate(text(" - X", cold)).text, std::to_string(cold + 1000)) << round << " " << i;
            }
        }
    }
    ASSERT_EQ(SETVARIABLE("X", "-3"), 2);
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kBatch; ++i) ASSERT_EQ(Evaluate(text(" + X * X", i)).text, std::to_string(i + 15)) << round << " " << i;
    }
    for (int i = 0; i < kBatch; ++i) ASSERT_EQ(Evaluate(text(" - (X + X) / 2", i)).text, std::to_string(i + 9)) << i;
    DESTROYSCROBJECT(0);
}

// Texts evaluated in turn, more than the index has slots, so that many
// meet in a group of slots, twice and more: each text keeps its own value.
TEST(ProgramCacheTest, TextsThatMeetInAGroupEachKeepTheirOwnValue) {
    CREATESCROBJECT();
    ASSERT_EQ(ADDVARIABLE("SEVEN", 2, "7"), 0);
    auto text = [](int i) { return "SEVEN * 3 + " + std::to_string(i); };
    constexpr int kTexts = static_cast<int>(eval::kProgramIndexSlots * 3 / 2);
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < kTexts; ++i) ASSERT_EQ(Evaluate(text(i)).text, std::to_string(i + 21)) << round << " " << i;
    }
    DESTROYSCROBJECT(0);
}

}  // namespace
}  // namespace rivevare
