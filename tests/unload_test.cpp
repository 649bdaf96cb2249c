// The unload sequence: every object destroyed, the result buffer released,
// a second run harmless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/global_memory.h"
#include "base/heap.h"
#include "objects/lifecycle.h"
#include "objects/script_database.h"
#include "rivevare/rivevare.h"
#include "state/object_state.h"
#include "state/result_buffer.h"
#include "support/task_thread.h"
#include "vars/symbol_store.h"

namespace rivevare {
namespace {

TEST(UnloadTest, DestroysEveryObjectAndReleasesEverything) {
    std::vector<std::unique_ptr<testing::TaskThread>> tasks;
    for (int i = 0; i < 5; ++i) {
        tasks.push_back(std::make_unique<testing::TaskThread>());
        tasks.back()->Run([i] {
            CREATESCROBJECT();
            int32_t value = i;
            vars::Add(objects::LoadedState().Symbols, "V", state::kKindVariable, state::kStoreInteger,
                      state::kFlagsVariable, &value);
        });
    }
    EXPECT_NE(state::ResultBuffer(), nullptr);
    EXPECT_EQ(base::GlobalLiveBlocks(), 6u);  // five saved states, the result buffer
    EXPECT_EQ(WEP(0), 1);
    EXPECT_EQ(base::HeapLiveBlocks(), 0u);
    EXPECT_EQ(base::GlobalLiveBlocks(), 0u);
    EXPECT_EQ(state::ResultBuffer(), nullptr);
    for (int16_t i = 0; i < 17; ++i) {
        ScrObjectSlot slot;
        PEEKSCRIPTDATABASE(i, &slot);
        EXPECT_EQ(slot.InUse, 0);
    }
    EXPECT_EQ(GETCURRENTSCRHANDLE(), -1);
    EXPECT_EQ(WEP(0), 1);  // a second run does nothing
    EXPECT_EQ(base::GlobalLiveBlocks(), 0u);
}

// A host may unload and go on: the next call finds the library as it was
// loaded, with nothing of the objects that were destroyed.
TEST(UnloadTest, TheNextCallStartsAfresh) {
    ASSERT_EQ(CREATESCROBJECT(), 0);
    ASSERT_EQ(ADDKEYWORD("PRINT", 100), 0);
    ASSERT_EQ(ADDVARIABLE("COUNT", 2, "7"), 0);
    SETALPHAMODE(-1);
    int16_t tested = 0;
    ASSERT_EQ(TESTNUMEXPR("1/0", "=", "1", &tested), 0);  // leaves its error pending
    ASSERT_EQ(WEP(0), 1);

    ShortText message;
    int16_t error_code = 99;
    EVALERRORSTRING(&message, &error_code);
    EXPECT_EQ(std::string(message.chars, message.length), "No Error");
    EXPECT_EQ(error_code, 99);

    EXPECT_EQ(KEYWORDCOUNT(), 0);
    EXPECT_EQ(VARIABLECOUNT(), 0);
    EXPECT_EQ(objects::LoadedState().AlphaMode, 0);
    EXPECT_EQ(+objects::LoadedState().Keywords[0].Name.length, 0);
    EXPECT_EQ(GETCURRENTSCRHANDLE(), -1);
    ShortText token;
    int16_t pos = 0;
    int16_t code = 0;
    NEXTTOKEN(&token, &pos, "PRINT", &code);
    EXPECT_EQ(code, NT_NO_KEYWORDS);

    ASSERT_EQ(CREATESCROBJECT(), 0);
    EXPECT_EQ(SYMBOLSPACEUSED(), 0);
    ASSERT_EQ(ADDKEYWORD("LET", 101), 0);
    pos = 0;
    NEXTTOKEN(&token, &pos, "let", &code);
    EXPECT_EQ(code, 101);
    EXPECT_EQ(std::string(token.chars, token.length), "let");
}

// With no object left, what a task without one added to the detached state
// is released too.
TEST(UnloadTest, ReleasesWhatTheDetachedStateHeld) {
    for (int i = 0; i < 20; ++i) {
        int32_t value = i;
        vars::Add(objects::LoadedState().Symbols, ("STRAY" + std::to_string(i)).c_str(), state::kKindVariable,
                  state::kStoreInteger, state::kFlagsVariable, &value);
    }
    EXPECT_EQ(WEP(0), 1);
    EXPECT_EQ(base::HeapLiveBlocks(), 0u);
}

}  // namespace
}  // namespace rivevare
