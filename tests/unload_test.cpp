// The unload sequence: every object destroyed, the result buffer released,
// a second run harmless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/lifecycle.h"
#include "platform/global_memory.h"
#include "platform/heap.h"
#include "rivevare/rivevare.h"
#include "support/task_thread.h"
#include "vars/symbol_store.h"
#include "frame/object_state.h"

namespace rivevare {
namespace {

TEST(UnloadTest, DestroysEveryObjectAndReleasesEverything) {
    std::vector<std::unique_ptr<testing::TaskThread>> tasks;
    for (int i = 0; i < 5; ++i) {
        tasks.push_back(std::make_unique<testing::TaskThread>());
        tasks.back()->Run([i] {
            CREATESCROBJECT();
            int32_t value = i;
            vars::Add(Working().Symbols, "V", vars::kKindVariable, vars::kStoreInteger,
                      vars::kFlagsVariable, &value);
        });
    }
    EXPECT_NE(frame::ResultBuffer(), nullptr);
    EXPECT_EQ(platform::GlobalLiveBlocks(), 6u);  // five saved states, the result buffer
    EXPECT_EQ(WEP(0), 1);
    EXPECT_EQ(platform::HeapLiveBlocks(), 0u);
    EXPECT_EQ(platform::GlobalLiveBlocks(), 0u);
    EXPECT_EQ(frame::ResultBuffer(), nullptr);
    for (int16_t i = 0; i < 17; ++i) {
        ScrObjectSlot slot;
        PEEKSCRIPTDATABASE(i, &slot);
        EXPECT_EQ(slot.InUse, 0);
    }
    EXPECT_EQ(GETCURRENTSCRHANDLE(), -1);
    EXPECT_EQ(WEP(0), 1);  // a second run does nothing
    EXPECT_EQ(platform::GlobalLiveBlocks(), 0u);
}

// With no object left, what a task without one added to the detached state
// is released too.
TEST(UnloadTest, ReleasesWhatTheDetachedStateHeld) {
    for (int i = 0; i < 20; ++i) {
        int32_t value = i;
        vars::Add(Working().Symbols, ("STRAY" + std::to_string(i)).c_str(), vars::kKindVariable,
                  vars::kStoreInteger, vars::kFlagsVariable, &value);
    }
    EXPECT_EQ(WEP(0), 1);
    EXPECT_EQ(platform::HeapLiveBlocks(), 0u);
}

}  // namespace
}  // namespace rivevare
