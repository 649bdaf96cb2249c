// Leaks: whatever objects are created, filled, swapped, re-created and
// destroyed, no heap block and no shareable block outlives them, and the
// unload sequence leaves nothing at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/global_memory.h"
#include "base/heap.h"
#include "rivevare/rivevare.h"
#include "support/task_thread.h"

namespace rivevare {
namespace {

using testing::TaskThread;

// Fills the caller's object with some of everything that takes memory:
// enough integer and real variables for the store's index, text variables,
// keywords, and evaluations with function arguments.
void FillObject(int seed) {
    for (int i = 0; i < 40; ++i) {
        std::string name = "V" + std::to_string(i);
        ADDVARIABLE(name.c_str(), static_cast<int16_t>(2 + i % 2), std::to_string(seed + i).c_str());
    }
    ADDVARIABLE("TEXT", 0, "some text");
    ADDVARIABLE("HERE", 6, "label");
    ADDKEYWORD("PRINT", 100);
    ShortText result;
    int16_t code = 0;
    EVALEXPRESSION(&result, "ABS(SQRT(V1), V2)", &code);  // error 3, cells left to release
    EVALEXPRESSION(&result, "SIN(COS(V3)) + ABS(-V4)", &code);
    EXPECT_EQ(code, 0);
    int16_t tested = 0;
    TESTNUMEXPR("ABS(V5)", "=", "V5", &tested);
    EXPECT_EQ(tested, -1);
    EXPECT_EQ(WORDCOUNT("a  b\tc", " "), 3);
}

struct Baseline {
    size_t heap = base::HeapLiveBlocks();
    size_t global = base::GlobalLiveBlocks();
};

void ExpectBackTo(const Baseline& baseline) {
    EXPECT_EQ(base::HeapLiveBlocks(), baseline.heap);
    EXPECT_EQ(base::GlobalLiveBlocks(), baseline.global);
}

TEST(LeakTest, CreateFillDestroyCyclesFromManyTasks) {
    Baseline baseline;
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::vector<std::unique_ptr<TaskThread>> tasks;
        std::vector<int16_t> indices;
        for (int t = 0; t < 5; ++t) {
            tasks.push_back(std::make_unique<TaskThread>());
            indices.push_back(tasks.back()->Run([t] {
                int16_t index = CREATESCROBJECT();
                FillObject(100 * t);
                return index;
            }));
        }
        // Swap every object in and out once more, then destroy them in an
        // order other than that of creation, loaded or not.
        for (auto& task : tasks) task->Run([] { EXPECT_EQ(VARIABLECOUNT(), 42); });
        for (size_t i = 0; i < indices.size(); i += 2) DESTROYSCROBJECT(indices[i]);
        for (size_t i = 1; i < indices.size(); i += 2) DESTROYSCROBJECT(indices[i]);
        ExpectBackTo(baseline);
    }
}

TEST(LeakTest, ZapVariablesAndRecreationKeepTheCountsRight) {
    Baseline baseline;
    int16_t index = CREATESCROBJECT();
    FillObject(0);
    ZAPVARIABLES();
    EXPECT_EQ(base::HeapLiveBlocks(), baseline.heap);
    FillObject(1);
    EXPECT_EQ(CREATESCROBJECT(), index);  // keeps the integer and real variables
    EXPECT_EQ(VARIABLECOUNT(), 40);
    DESTROYSCROBJECT(index);
    ExpectBackTo(baseline);
}

// A task without an object fills the detached working state; the next
// creation releases it.
TEST(LeakTest, WhatTheDetachedStateHeldIsReleasedByTheNextCreation) {
    Baseline baseline;
    FillObject(0);
    EXPECT_GT(base::HeapLiveBlocks(), baseline.heap);
    int16_t index = CREATESCROBJECT();
    EXPECT_EQ(base::HeapLiveBlocks(), baseline.heap);
    DESTROYSCROBJECT(index);
    ExpectBackTo(baseline);
}

TEST(LeakTest, UnloadReleasesEveryObjectAndTheResultBuffer) {
    std::vector<std::unique_ptr<TaskThread>> tasks;
    for (int t = 0; t < 17; ++t) {
        tasks.push_back(std::make_unique<TaskThread>());
        tasks.back()->Run([t] {
            CREATESCROBJECT();
            FillObject(t);
        });
    }
    EXPECT_EQ(base::GlobalLiveBlocks(), 18u);  // 17 saved states, the result buffer
    EXPECT_EQ(WEP(0), 1);
    EXPECT_EQ(base::HeapLiveBlocks(), 0u);
    EXPECT_EQ(base::GlobalLiveBlocks(), 0u);

    // A call after the unload starts the library afresh, and a second unload
    // releases what that start took.
    ShortText token;
    int16_t pos = 0;
    int16_t code = 0;
    NEXTTOKEN(&token, &pos, "LET X", &code);
    EXPECT_EQ(code, NT_NO_KEYWORDS);
    EXPECT_EQ(base::GlobalLiveBlocks(), 1u);  // the result buffer
    EXPECT_EQ(WEP(0), 1);
    EXPECT_EQ(base::HeapLiveBlocks(), 0u);
    EXPECT_EQ(base::GlobalLiveBlocks(), 0u);
}

}  // namespace
}  // namespace rivevare
