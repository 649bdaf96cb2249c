// Script objects: creation, selection, swapping and destruction, seen from
// several tasks (threads).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "base/global_memory.h"
#include "base/heap.h"
#include "base/task.h"
#include "objects/script_database.h"
#include "rivevare/rivevare.h"
#include "state/object_state.h"
#include "support/task_thread.h"
#include "vars/symbol_store.h"

namespace rivevare {
namespace {

using testing::TaskThread;

// The buffer is filled with 0xAB before the call, so a byte that PEEKSCRIPTDATABASE leaves
// unwritten makes IsZero and the later memcmp comparisons fail instead of passing by luck. A valid
// index comes back as the result even when the slot is free, so free slots have to be told by
// their contents.
ScrObjectSlot Peek(int16_t index) {
    ScrObjectSlot slot;
    std::memset(&slot, 0xAB, sizeof slot);
    EXPECT_EQ(PEEKSCRIPTDATABASE(index, &slot), index);
    return slot;
}

// Compares raw bytes, not fields, so a single leftover value in a slot counts as not zero.
bool IsZero(const ScrObjectSlot& slot) {
    static const ScrObjectSlot zero{};
    return std::memcmp(&slot, &zero, sizeof slot) == 0;
}

// Adds an integer variable straight to the loaded store (the variable calls
// build on this).
int AddInteger(const char* name, int32_t value) {
    // Goes past the exported calls and does not select an object first: the variable lands in
    // whatever state is loaded, or in the detached working state when none is. Tests that need the
    // caller's own object must create or select it beforehand. The result is the variable's
    // position counted from 1, as the swap test checks.
    return vars::Add(objects::LoadedState().Symbols, name, state::kKindVariable, state::kStoreInteger,
                     state::kFlagsVariable, &value);
}

TEST(ObjectsTest, BeforeAnyCreationNothingIsLoaded) {
    EXPECT_EQ(GETCURRENTSCRHANDLE(), -1);
    EXPECT_EQ(SYMBOLSPACEUSED(), -1);
    EXPECT_TRUE(IsZero(Peek(0)));
    // The unary plus turns the field into a plain int value, so the macro binds to a temporary and
    // not to the field itself.
    EXPECT_EQ(+objects::LoadedState().LastKeywordIndex, -1);
    EXPECT_EQ(+objects::LoadedState().LastVarIndex, -1);
    EXPECT_STREQ(objects::LoadedState().Delimiters, state::kDefaultDelimiters);
    EXPECT_EQ(base::View(objects::LoadedState().Operators), state::kDefaultOperators);
}

TEST(ObjectsTest, CreationGivesSlotsInOrderAndRepeatsForTheSameTask) {
    TaskThread first, second;
    EXPECT_EQ(first.Run(CREATESCROBJECT), 0);
    EXPECT_EQ(second.Run(CREATESCROBJECT), 1);
    // The repeated call hands back the slot the task already has, but it also loads that object
    // again. This is why slot 0 is the loaded one below, although slot 1 was created later.
    EXPECT_EQ(first.Run(CREATESCROBJECT), 0);

    uint16_t first_task = first.Run(base::CurrentTask);
    ScrObjectSlot slot = Peek(0);
    EXPECT_EQ(slot.Task, first_task);
    EXPECT_NE(slot.Memory, 0);
    EXPECT_EQ(base::GlobalFromReference(slot.State) != nullptr, true);
    EXPECT_EQ(slot.Size, 42509);
    EXPECT_EQ(slot.Loaded, 1);
    EXPECT_EQ(slot.InUse, 1);
    EXPECT_EQ(Peek(1).Loaded, 0);
    EXPECT_EQ(Peek(1).InUse, 1);
    EXPECT_EQ(GETCURRENTSCRHANDLE(), first_task);
}

TEST(ObjectsTest, SeventeenObjectsAtMost) {
    // The vector holds every thread until the test ends, so all 17 tasks exist at once and none
    // can give its slot back early.
    std::vector<std::unique_ptr<TaskThread>> tasks;
    for (int i = 0; i < 17; ++i) {
        tasks.push_back(std::make_unique<TaskThread>());
        EXPECT_EQ(tasks.back()->Run(CREATESCROBJECT), i);
    }
    size_t blocks = base::GlobalLiveBlocks();
    TaskThread eighteenth;
    EXPECT_EQ(eighteenth.Run(CREATESCROBJECT), -1);
    // A refused creation must leave no block behind, so the count is compared with the one taken
    // when the table was full.
    EXPECT_EQ(base::GlobalLiveBlocks(), blocks);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(Peek(static_cast<int16_t>(i)).Size, 42509);
}

TEST(ObjectsTest, CreationWithoutMemoryChangesNothing) {
    TaskThread first, second;
    first.Run(CREATESCROBJECT);
    // Makes the next global allocation fail, and just that one: the last creation of this test
    // succeeds without any reset.
    base::GlobalFailNth(1);
    EXPECT_EQ(second.Run(CREATESCROBJECT), -1);
    EXPECT_TRUE(IsZero(Peek(1)));
    // The failure has to come before the loaded object is given up, so slot 0 stays both current
    // and marked as loaded.
    EXPECT_EQ(objects::CurrentSlot(), 0);
    EXPECT_EQ(Peek(0).Loaded, 1);
    EXPECT_EQ(second.Run(CREATESCROBJECT), 1);
}

TEST(ObjectsTest, SelectLoadsAnotherTasksObject) {
    TaskThread first, second, without;
    first.Run(CREATESCROBJECT);
    second.Run(CREATESCROBJECT);
    uint16_t first_task = first.Run(base::CurrentTask);
    uint16_t second_task = second.Run(base::CurrentTask);
    EXPECT_EQ(GETCURRENTSCRHANDLE(), second_task);

    // The argument names the object's owner, not the caller, so a task that has no object can
    // switch the loaded one. The change holds for all tasks: the main thread sees it in the next
    // line.
    EXPECT_EQ(without.Run([&] { return SELECTSCROBJECT(first_task); }), 1);
    EXPECT_EQ(GETCURRENTSCRHANDLE(), first_task);
    EXPECT_EQ(Peek(0).Loaded, 1);
    EXPECT_EQ(Peek(1).Loaded, 0);

    uint16_t nobody = without.Run(base::CurrentTask);
    EXPECT_EQ(SELECTSCROBJECT(nobody), 0);
    EXPECT_EQ(GETCURRENTSCRHANDLE(), first_task);
}

TEST(ObjectsTest, EachTaskKeepsItsOwnStateAcrossSwaps) {
    TaskThread first, second;
    first.Run([] {
        CREATESCROBJECT();
        EXPECT_EQ(AddInteger("A", 1), 1);
    });
    second.Run([] {
        CREATESCROBJECT();
        EXPECT_EQ(SYMBOLSPACEUSED(), 0);
        EXPECT_EQ(AddInteger("B", 2), 1);
        EXPECT_EQ(AddInteger("C", 3), 2);
    });
    // Each round swaps both objects in and out again, so a state that is not saved fully shows up
    // in a later round. One integer variable takes 39 bytes, hence 39 for the first task and 2 *
    // 39 = 78 for the second.
    for (int round = 0; round < 3; ++round) {
        first.Run([] {
            objects::SelectCallerObject();
            EXPECT_EQ(vars::Count(objects::LoadedState().Symbols), 1);
            EXPECT_EQ(vars::GetInt32(objects::LoadedState().Symbols, "A"), 1);
            EXPECT_EQ(SYMBOLSPACEUSED(), 39);
        });
        second.Run([] {
            objects::SelectCallerObject();
            EXPECT_EQ(vars::Count(objects::LoadedState().Symbols), 2);
            EXPECT_FALSE(vars::Exists(objects::LoadedState().Symbols, "A"));
            EXPECT_EQ(SYMBOLSPACEUSED(), 78);
        });
    }
}

TEST(ObjectsTest, SecondCreationKeepsStoreAndAlphaModeButEmptiesTables) {
    TaskThread task;
    task.Run([] {
        CREATESCROBJECT();
        AddInteger("KEPT", 5);
        // The reference is taken before the second creation and read after it, which works because
        // the loaded state stays in the same place.
        state::ScrObjectState& state = objects::LoadedState();
        state.LastKeywordIndex = 3;
        state.LastVarIndex = 2;
        state.AlphaMode = 1;
        state.Delimiters[0] = 'x';
        EXPECT_EQ(CREATESCROBJECT(), 0);
        EXPECT_EQ(+state.LastKeywordIndex, -1);
        EXPECT_EQ(+state.LastVarIndex, -1);
        EXPECT_EQ(+state.AlphaMode, 1);
        EXPECT_STREQ(state.Delimiters, state::kDefaultDelimiters);
        EXPECT_EQ(vars::GetInt32(state.Symbols, "KEPT"), 5);
        EXPECT_EQ(SYMBOLSPACEUSED(), 39);
    });
}

TEST(ObjectsTest, NewObjectStartsWithEmptyStoreAndTheLoadedAlphaMode) {
    TaskThread first, second;
    first.Run([] {
        CREATESCROBJECT();
        AddInteger("A", 1);
        objects::LoadedState().AlphaMode = 1;
    });
    second.Run([] {
        EXPECT_EQ(CREATESCROBJECT(), 1);
        EXPECT_EQ(SYMBOLSPACEUSED(), 0);
        EXPECT_EQ(vars::Count(objects::LoadedState().Symbols), 0);
        // The alpha mode is carried over from the object that was loaded at creation, while the
        // variables are not.
        EXPECT_EQ(+objects::LoadedState().AlphaMode, 1);
    });
    first.Run([] {
        objects::SelectCallerObject();
        EXPECT_EQ(vars::GetInt32(objects::LoadedState().Symbols, "A"), 1);
    });
}

TEST(ObjectsTest, TaskWithoutObjectWorksOnTheLoadedOne) {
    TaskThread owner, stranger;
    owner.Run(CREATESCROBJECT);
    stranger.Run([] {
        // False means the caller has no object. The loaded one then stays in place, so the
        // variable goes into the owner's store.
        EXPECT_FALSE(objects::SelectCallerObject());
        AddInteger("SHARED", 9);
    });
    owner.Run([] {
        objects::SelectCallerObject();
        EXPECT_EQ(vars::GetInt32(objects::LoadedState().Symbols, "SHARED"), 9);
    });
}

TEST(ObjectsTest, TaskThatCreatesItsObjectLateWorksOnItsOwn) {
    TaskThread owner, latecomer;
    owner.Run(CREATESCROBJECT);
    latecomer.Run([] {
        // This call runs while the task has no object yet. Whatever it finds must not outlast the
        // creation that follows, or the keyword would go into the owner's table and the two counts
        // below would be swapped.
        EXPECT_EQ(KEYWORDCOUNT(), 0);
        EXPECT_EQ(CREATESCROBJECT(), 1);
        ADDKEYWORD("MINE", 100);
    });
    EXPECT_EQ(owner.Run(KEYWORDCOUNT), 0);
    EXPECT_EQ(latecomer.Run(KEYWORDCOUNT), 1);
}

TEST(ObjectsTest, DestructionFreesTheSlotAndDetaches) {
    std::vector<std::unique_ptr<TaskThread>> tasks;
    for (int i = 0; i < 17; ++i) {
        tasks.push_back(std::make_unique<TaskThread>());
        tasks.back()->Run(CREATESCROBJECT);
    }
    ScrObjectSlot before[17];
    for (int16_t i = 0; i < 17; ++i) before[i] = Peek(i);

    // 17 is the first index past the table, and the negative ones lie before it. The snapshots
    // cover the Loaded marks too, so these calls may not even cause a swap.
    DESTROYSCROBJECT(17);
    DESTROYSCROBJECT(-1);
    DESTROYSCROBJECT(-32768);
    for (int16_t i = 0; i < 17; ++i) {
        ScrObjectSlot now = Peek(i);
        EXPECT_EQ(std::memcmp(&before[i], &now, sizeof now), 0);
    }

    DESTROYSCROBJECT(16);  // loaded
    EXPECT_TRUE(IsZero(Peek(16)));
    EXPECT_EQ(GETCURRENTSCRHANDLE(), -1);
    tasks[3]->Run(CREATESCROBJECT);  // loads slot 3 again
    DESTROYSCROBJECT(5);             // not loaded
    EXPECT_TRUE(IsZero(Peek(5)));
    EXPECT_EQ(GETCURRENTSCRHANDLE(), -1);
    // Destroying slot 5 loads it first, which pushes out slot 3. Slot 3 keeps its object but ends
    // up unloaded, and nothing is current.
    EXPECT_EQ(Peek(3).Loaded, 0);
    DESTROYSCROBJECT(5);  // free slot: nothing happens
    EXPECT_EQ(Peek(3).InUse, 1);
    // Slot 5 is free and comes earlier, yet the task gets 8, because its existing object is looked
    // up before a free slot is taken.
    EXPECT_EQ(tasks[8]->Run(CREATESCROBJECT), 8);
}

TEST(ObjectsTest, DestructionReleasesTheObjectsStoreFromItsLatestState) {
    TaskThread first, second;
    // Both counts are taken before the first creation, so equality at the end means that the
    // stores and the slots' global memory are all gone.
    size_t heap_blocks = base::HeapLiveBlocks();
    size_t global_blocks = base::GlobalLiveBlocks();
    first.Run([] {
        CREATESCROBJECT();
        for (int i = 0; i < 40; ++i) AddInteger(std::to_string(i).c_str(), i);
    });
    second.Run([] {
        CREATESCROBJECT();
        AddInteger("B", 2);
    });
    DESTROYSCROBJECT(0);  // swapped out: loaded, then released
    DESTROYSCROBJECT(1);
    EXPECT_EQ(base::HeapLiveBlocks(), heap_blocks);
    EXPECT_EQ(base::GlobalLiveBlocks(), global_blocks);
    // The detached working state keeps the emptied store of the last one.
    EXPECT_EQ(vars::Count(objects::LoadedState().Symbols), 0);
    // The byte count is not reset when the variables are released. It is 39 for the single
    // variable B of the object destroyed last, not 40 * 39 = 1560 for the first one.
    EXPECT_EQ(vars::BytesUsed(objects::LoadedState().Symbols), 39);
}

TEST(ObjectsTest, CreationFromDetachedStateReleasesWhatItsStoreHolds) {
    // Counted before STRAY is added, so the final comparison fails if creation merely drops the
    // old store without releasing its blocks.
    size_t heap_blocks = base::HeapLiveBlocks();
    AddInteger("STRAY", 1);  // no object: the detached working state
    TaskThread task;
    task.Run([] {
        EXPECT_EQ(CREATESCROBJECT(), 0);
        EXPECT_EQ(SYMBOLSPACEUSED(), 0);
        EXPECT_FALSE(vars::Exists(objects::LoadedState().Symbols, "STRAY"));
    });
    EXPECT_EQ(base::HeapLiveBlocks(), heap_blocks);
}

// Variables that a task without an object adds to the detached state are
// released when an object is loaded over it: nothing could reach them after.
TEST(ObjectsTest, LoadingAnObjectOverTheDetachedStateReleasesItsStore) {
    size_t heap_blocks = base::HeapLiveBlocks();
    TaskThread owner, second, stranger;
    owner.Run(CREATESCROBJECT);
    second.Run(CREATESCROBJECT);
    DESTROYSCROBJECT(1);  // the owner's object is saved, the working state detached
    stranger.Run([] {
        for (int i = 0; i < 20; ++i) AddInteger(("STRAY" + std::to_string(i)).c_str(), i);
    });
    owner.Run([] {
        objects::SelectCallerObject();
        EXPECT_FALSE(vars::Exists(objects::LoadedState().Symbols, "STRAY0"));
    });
    // Removes the owner's object as well, so that only blocks of the stray variables could still
    // raise the count.
    DESTROYSCROBJECT(0);
    EXPECT_EQ(base::HeapLiveBlocks(), heap_blocks);
}

TEST(ObjectsTest, PeekOutsideTheTableLeavesTheBufferAlone) {
    for (int16_t index : {int16_t{17}, int16_t{-1}, int16_t{-32768}, int16_t{32767}}) {
        // Plain bytes with a known pattern stand in for a slot, so a write to any of them is
        // noticed.
        std::array<unsigned char, 12> buffer;
        buffer.fill(0x5A);
        EXPECT_EQ(PEEKSCRIPTDATABASE(index, reinterpret_cast<ScrObjectSlot*>(buffer.data())), -1);
        for (unsigned char b : buffer) EXPECT_EQ(b, 0x5A);
    }
    // With a valid index a null buffer is accepted: the index is still returned.
    EXPECT_EQ(PEEKSCRIPTDATABASE(0, nullptr), 0);
}

TEST(ObjectsTest, CreateDestroyCyclesLeaveNothingBehind) {
    size_t heap_blocks = base::HeapLiveBlocks();
    size_t global_blocks = base::GlobalLiveBlocks();
    // 50 cycles are more than the 17 slots, so the run depends on slots being reused. Each cycle
    // has a new thread, which destroys its object itself through the index it was given.
    for (int cycle = 0; cycle < 50; ++cycle) {
        TaskThread task;
        task.Run([] {
            int16_t index = CREATESCROBJECT();
            for (int i = 0; i < 20; ++i) AddInteger(std::to_string(i).c_str(), i);
            DESTROYSCROBJECT(index);
        });
    }
    EXPECT_EQ(base::HeapLiveBlocks(), heap_blocks);
    EXPECT_EQ(base::GlobalLiveBlocks(), global_blocks);
}

}  // namespace
}  // namespace rivevare
