// Memory failures: every heap allocation of a scenario is failed in turn, and
// the call must give its documented refusal (or succeed where the allocation
// only served speed), change nothing else and leak nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/global_memory.h"
#include "base/heap.h"
#include "rivevare/rivevare.h"
#include "support/fault_injection.h"
#include "support/task_thread.h"

namespace rivevare {
namespace {

using testing::FailEachAllocation;
using testing::TaskThread;

std::string Text(const ShortText& text) { return std::string(text.chars, text.length); }

std::string ValueOf(const std::string& name, int16_t* type = nullptr) {
    ShortText value;
    int16_t found = 0;
    GETVARIABLE(&value, name.c_str(), &found);
    if (type != nullptr) *type = found;
    return Text(value);
}

std::string IntegerName(int i) { return "I" + std::to_string(i); }

// Adds count integer variables I0, I1, ... holding 7 * i.
void AddIntegers(int count) {
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(ADDVARIABLE(IntegerName(i).c_str(), 2, std::to_string(7 * i).c_str()), 0);
    }
}

void ExpectIntegersReadBack(int count) {
    for (int i = 0; i < count; ++i) {
        int16_t type = 0;
        EXPECT_EQ(ValueOf(IntegerName(i), &type), std::to_string(7 * i)) << IntegerName(i);
        EXPECT_EQ(type, 2);
    }
}

struct AdditionCase {
    const char* what;
    int already_held;  // integer variables added before, without failures
    int16_t type;
    const char* value;
    const char* read_back;
    int32_t bytes;  // what the variable adds to SYMBOLSPACEUSED
};

// The store's node and value block are refused with -1; the name index that
// larger stores keep only speeds lookups up, so losing it still succeeds.
TEST(FaultInjectionTest, AddVariableSucceedsOrRefusesWithNothingAdded) {
    const AdditionCase cases[] = {
        {"first integer", 0, 2, "42", "42", 39},
        {"first real", 0, 3, "12.5", "12.5", 41},
        {"sixteenth variable", 15, 3, "-2.25", "-2.25", 41},
        {"seventeenth variable", 16, 2, "$ff", "255", 39},
        {"thirty-third variable", 32, 2, "-70000", "-70000", 39},
        {"sixty-fifth variable", 64, 3, "1e3", "1000", 41},
    };
    for (const AdditionCase& c : cases) {
        SCOPED_TRACE(c.what);
        int16_t index = -1;
        int16_t result = 0;
        int32_t bytes_before = 0;
        uint64_t failed = FailEachAllocation(
            [&] {
                index = CREATESCROBJECT();
                AddIntegers(c.already_held);
                bytes_before = SYMBOLSPACEUSED();
            },
            [&] { result = ADDVARIABLE("NEW", c.type, c.value); },
            [&](bool allocation_failed) {
                int16_t type = 0;
                std::string value = ValueOf("NEW", &type);
                if (result == -1) {
                    EXPECT_TRUE(allocation_failed);
                    EXPECT_EQ(VARIABLECOUNT(), c.already_held);
                    EXPECT_EQ(SYMBOLSPACEUSED(), bytes_before);
                    EXPECT_EQ(type, -1);
                    EXPECT_EQ(value, "");
                } else {
                    EXPECT_EQ(result, 0);
                    EXPECT_EQ(VARIABLECOUNT(), c.already_held + 1);
                    EXPECT_EQ(SYMBOLSPACEUSED(), bytes_before + c.bytes);
                    EXPECT_EQ(type, c.type);
                    EXPECT_EQ(value, c.read_back);
                    ShortText name;
                    int16_t listed = 0;
                    PEEKVARIABLE(&name, static_cast<int16_t>(c.already_held + 1), &listed);
                    EXPECT_EQ(Text(name), "NEW");
                }
                ExpectIntegersReadBack(c.already_held);
            },
            [&] { DESTROYSCROBJECT(index); });
        EXPECT_GE(failed, 2u);  // the node and its value block at least
    }
}

// One failure somewhere in a run of additions: at most one addition is
// refused, every other variable is there and found, the refused one is not.
TEST(FaultInjectionTest, ARunOfAdditionsLosesAtMostTheRefusedOne) {
    constexpr int kCount = 40;
    int16_t index = -1;
    std::vector<int16_t> results;
    uint64_t failed = FailEachAllocation(
        [&] {
            index = CREATESCROBJECT();
            results.clear();
        },
        [&] {
            for (int i = 0; i < kCount; ++i) {
                results.push_back(ADDVARIABLE(IntegerName(i).c_str(), 2, std::to_string(7 * i).c_str()));
            }
        },
        [&](bool) {
            int refused = 0;
            for (int i = 0; i < kCount; ++i) {
                int16_t type = 0;
                std::string value = ValueOf(IntegerName(i), &type);
                if (results[i] == -1) {
                    ++refused;
                    EXPECT_EQ(type, -1) << IntegerName(i);
                } else {
                    EXPECT_EQ(results[i], 0);
                    EXPECT_EQ(value, std::to_string(7 * i)) << IntegerName(i);
                }
            }
            EXPECT_LE(refused, 1);
            EXPECT_EQ(VARIABLECOUNT(), kCount - refused);
            EXPECT_EQ(SYMBOLSPACEUSED(), 39 * (kCount - refused));
            int16_t slot = ADDVARIABLE("AFTER", 2, "1");  // the store works on
            EXPECT_EQ(slot, 0);
            EXPECT_EQ(ValueOf("AFTER"), "1");
        },
        [&] { DESTROYSCROBJECT(index); });
    EXPECT_GE(failed, 2u * kCount);
}

// Clearing the store releases everything, also after failed additions.
TEST(FaultInjectionTest, ZapAfterAFailedAdditionReleasesEverything) {
    int16_t index = CREATESCROBJECT();
    size_t live = base::HeapLiveBlocks();
    AddIntegers(20);
    base::HeapFailNth(1);
    EXPECT_EQ(ADDVARIABLE("LOST", 3, "1.5"), -1);
    base::HeapResetKnobs();
    ZAPVARIABLES();
    EXPECT_EQ(base::HeapLiveBlocks(), live);
    EXPECT_EQ(VARIABLECOUNT(), 0);
    DESTROYSCROBJECT(index);
}

struct ExpressionCase {
    const char* expression;
    const char* result;  // with no failure
    int16_t code;
};

// An argument cell that cannot be had fails the evaluation with error 15;
// every cell taken before is released by the call itself.
TEST(FaultInjectionTest, EvaluationWithoutArgumentCellsGivesOutOfMemory) {
    const ExpressionCase cases[] = {
        {"ABS(-2)", "2", 0},
        {"SQRT(ABS(-16)) + COS(0) * ABS(X)", "164", 0},
        {"ABS(SIN(0), COS(0), 3)", "Parameter count error [ABS]", 3},
        {"ABS(ABS(ABS(ABS(R))))", "2.5", 0},
        {"SQRT(1/0)", "Divide by Zero", 14},
        {"ABS(2 3)", "Expected \",\" [ABS]", 6},
    };
    int16_t index = CREATESCROBJECT();
    ASSERT_EQ(ADDVARIABLE("X", 2, "160"), 0);
    ASSERT_EQ(ADDVARIABLE("R", 3, "-2.5"), 0);
    for (const ExpressionCase& c : cases) {
        SCOPED_TRACE(c.expression);
        ShortText result;
        int16_t code = 99;
        FailEachAllocation(
            [] {}, [&] { EVALEXPRESSION(&result, c.expression, &code); },
            [&](bool failed) {
                if (failed) {
                    EXPECT_EQ(code, 15);
                    EXPECT_EQ(Text(result), "Out of Memory");
                } else {
                    EXPECT_EQ(code, c.code);
                    EXPECT_EQ(Text(result), c.result);
                }
                ShortText pending;
                int16_t pending_code = 77;
                EVALERRORSTRING(&pending, &pending_code);
                EXPECT_EQ(Text(pending), "No Error");
                EXPECT_EQ(pending_code, 77);
            },
            [] {});
    }
    EXPECT_EQ(VARIABLECOUNT(), 2);
    DESTROYSCROBJECT(index);
}

TEST(FaultInjectionTest, TestWithoutArgumentCellsLeavesOutOfMemoryPending) {
    int16_t index = CREATESCROBJECT();
    int16_t held = 0;
    int16_t tested = 0;
    uint64_t failed = FailEachAllocation(
        [] {}, [&] { held = TESTNUMEXPR("ABS(-1)", "<", "SQRT(4)", &tested); },
        [&](bool failed) {
            ShortText pending;
            int16_t code = 0;
            EVALERRORSTRING(&pending, &code);
            if (failed) {
                EXPECT_EQ(held, 0);
                EXPECT_EQ(tested, 0);
                EXPECT_EQ(code, 15);
                EXPECT_EQ(Text(pending), "Out of Memory");
            } else {
                EXPECT_EQ(held, -1);
                EXPECT_EQ(tested, -1);
                EXPECT_EQ(Text(pending), "No Error");
            }
        },
        [] {});
    EXPECT_EQ(failed, 2u);
    DESTROYSCROBJECT(index);
}

// Counting words takes no memory, so it cannot fail for the lack of it.
TEST(FaultInjectionTest, WordCountNeedsNoMemory) {
    struct Case {
        const char* line;
        const char* delimiters;
        int16_t count;
    } const cases[] = {
        {"alpha beta gamma", " ", 3},
        {"a\tb c", " ", 3},
        {"  lead  and\t\ttrail  ", " \t", 3},
        {"", " ", 0},
        {"x,y;z", ",;", 3},
    };
    int16_t index = CREATESCROBJECT();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        uint64_t before = base::HeapAllocationCount();
        base::HeapSetBudget(1);
        base::HeapFailNth(1);
        EXPECT_EQ(WORDCOUNT(c.line, c.delimiters), c.count);
        base::HeapResetKnobs();
        EXPECT_EQ(base::HeapAllocationCount(), before);
    }
    DESTROYSCROBJECT(index);
}

// Calls whose data live in the object's state give the same results with the
// heap exhausted as without.
TEST(FaultInjectionTest, CallsThatKeepNothingOnTheHeapWorkWithoutIt) {
    int16_t index = CREATESCROBJECT();
    ASSERT_EQ(ADDKEYWORD("PRINT", 100), 0);
    ASSERT_EQ(ADDVARIABLE("N", 2, "5"), 0);
    ASSERT_EQ(ADDVARIABLE("R", 3, "0.5"), 0);
    std::vector<std::function<std::string()>> calls = {
        [] { return std::to_string(ADDKEYWORD("LET", 101)); },
        [] { return std::to_string(ADDVARIABLE("S", 0, "text")); },
        [] { return std::to_string(SETVARIABLE("N", "6")) + ValueOf("N"); },
        [] { return std::to_string(SETVARIABLE("R", "-1.25")) + ValueOf("R"); },
        [] {
            ShortText token;
            int16_t pos = 0;
            int16_t code = 0;
            std::string seen;
            do {
                NEXTTOKEN(&token, &pos, "PRINT \"a b\"; N*R+sqrt(2) LET", &code);
                seen += Text(token) + "/" + std::to_string(code) + " ";
            } while (code != -1);
            return seen;
        },
        [] {
            ShortText value;
            int16_t code = 0;
            EVALEXPRESSION(&value, "(N + 1) * R - 2 / 4", &code);
            return Text(value) + "/" + std::to_string(code);
        },
        [] {
            int16_t tested = 0;
            return std::to_string(TESTNUMEXPR("N", ">=", "R * 2", &tested)) + std::to_string(tested);
        },
        [] {
            char word[16];
            char* dest = word;
            int16_t pos = 0;
            int16_t length = PARSESTR(&pos, "one two", " ", &dest, sizeof word);
            return std::to_string(length) + word + std::to_string(pos);
        },
        [] {
            char word[16];
            char* dest = word;
            return std::to_string(GETWORDAT(2, "one two three", " ", &dest, sizeof word)) + word +
                   std::to_string(LOCATEWORD(3, "one two three", " "));
        },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        // The first run may change the state (a keyword added); the same call
        // then gives its second answer both times.
        calls[i]();
        std::string plain = calls[i]();
        base::HeapSetBudget(1);
        base::HeapFailNth(1);
        std::string starved = calls[i]();
        base::HeapResetKnobs();
        EXPECT_EQ(starved, plain);
    }
    DESTROYSCROBJECT(index);
}

ScrObjectSlot Peek(int16_t index) {
    ScrObjectSlot slot;
    PEEKSCRIPTDATABASE(index, &slot);
    return slot;
}

// Without its shareable block an object is not created: -1, the slot stays
// free, and the object that was loaded is loaded still with all it held.
TEST(FaultInjectionTest, CreationWithoutItsShareableBlockChangesNothing) {
    TaskThread owner, newcomer;
    uint16_t owner_task = 0;
    owner.Run([&] {
        ASSERT_EQ(CREATESCROBJECT(), 0);
        ASSERT_EQ(ADDKEYWORD("PRINT", 100), 0);
        ASSERT_EQ(ADDVARIABLE("N", 2, "5"), 0);
        owner_task = static_cast<uint16_t>(GETCURRENTSCRHANDLE());
    });
    ScrObjectSlot before[17];
    for (int16_t i = 0; i < 17; ++i) before[i] = Peek(i);
    size_t global_blocks = base::GlobalLiveBlocks();
    size_t heap_blocks = base::HeapLiveBlocks();

    base::GlobalFailNth(1);
    EXPECT_EQ(newcomer.Run(CREATESCROBJECT), -1);
    for (int16_t i = 0; i < 17; ++i) {
        ScrObjectSlot now = Peek(i);
        EXPECT_EQ(std::memcmp(&before[i], &now, sizeof now), 0) << "slot " << i;
    }
    EXPECT_EQ(GETCURRENTSCRHANDLE(), static_cast<int16_t>(owner_task));
    EXPECT_EQ(base::GlobalLiveBlocks(), global_blocks);
    EXPECT_EQ(base::HeapLiveBlocks(), heap_blocks);
    owner.Run([] {
        EXPECT_EQ(KEYWORDCOUNT(), 1);
        EXPECT_EQ(VARIABLECOUNT(), 1);
        EXPECT_EQ(ValueOf("N"), "5");
    });

    EXPECT_EQ(newcomer.Run(CREATESCROBJECT), 1);  // the next attempt succeeds
    newcomer.Run([] { EXPECT_EQ(KEYWORDCOUNT(), 0); });
    DESTROYSCROBJECT(1);
    DESTROYSCROBJECT(0);
    EXPECT_EQ(base::GlobalLiveBlocks(), global_blocks - 1);
    EXPECT_EQ(base::HeapLiveBlocks(), 0u);
}

// Creation itself takes nothing from the heap: failing heap allocations
// cannot make it fail, also when it releases what a detached state held.
TEST(FaultInjectionTest, CreationTakesNothingFromTheHeap) {
    int16_t index = -1;
    uint64_t failed = FailEachAllocation(
        [] { ASSERT_EQ(ADDVARIABLE("STRAY", 2, "1"), 0); },  // no object: detached
        [&] { index = CREATESCROBJECT(); },
        [&](bool) {
            EXPECT_EQ(index, 0);
            EXPECT_EQ(VARIABLECOUNT(), 0);
        },
        [&] { DESTROYSCROBJECT(index); });
    EXPECT_EQ(failed, 0u);
}

}  // namespace
}  // namespace rivevare
