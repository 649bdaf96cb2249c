// The symbol store: order, names, cache, byte counts and memory refusals,
// with and without its name index.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/heap.h"
#include "vars/symbol_store.h"

namespace rivevare::vars {
namespace {

// Drives one symbol store directly through its adds, lookups, typed reads and Clear, and checks
// what the calls leave in the store's own fields. Positions count from 1 in the order of adding;
// Add gives the new position, -1 when memory or the node count refuses, or -2 for a name already
// held. Lookups leave the found position in FoundPos. TearDown empties the store before it counts
// live heap blocks, so every test on this fixture is a leak check too.
class SymbolStoreTest : public ::testing::Test {
protected:
    void TearDown() override {
        Clear(store);
        base::HeapResetKnobs();
        EXPECT_EQ(base::HeapLiveBlocks(), 0u);
    }
    // The address passed is that of a parameter gone after the return, so later reads of the value
    // depend on Add having copied it.
    int AddInt(std::string_view name, int32_t value) {
        return Add(store, name, state::kKindVariable, state::kStoreInteger, state::kFlagsVariable, &value);
    }
    int AddReal(std::string_view name, real::Real6 value) {
        return Add(store, name, state::kKindVariable, state::kStoreReal, state::kFlagsVariable, value.bytes);
    }
    state::SymbolStore store{};
};

constexpr real::Real6 kOneAndHalf{{0x81, 0, 0, 0, 0, 0x40}};

TEST_F(SymbolStoreTest, AddsInOrderAndCountsBytes) {
    EXPECT_EQ(AddInt("first", 1), 1);
    EXPECT_EQ(AddReal("Second", kOneAndHalf), 2);
    // A node costs 35 bytes plus its value: 35 + 4 for the integer, 35 + 6 for the real.
    EXPECT_EQ(BytesUsed(store), 39 + 41);
    EXPECT_EQ(AddInt("FIRST", 7), -2);
    EXPECT_EQ(Count(store), 2);
    EXPECT_EQ(BytesUsed(store), 80);

    EXPECT_EQ(base::View(NodeAt(store, 1)->Name), "FIRST");
    EXPECT_EQ(base::View(NodeAt(store, 2)->Name), "SECOND");
    EXPECT_EQ(+store.FoundPos, 2);
    EXPECT_EQ(NodeAt(store, 0), nullptr);
    // A position outside 1 to Count drops the cached node, so FoundValue has nothing to give until
    // the next successful lookup.
    EXPECT_EQ(+store.FoundPos, -1);
    EXPECT_EQ(FoundValue(store), nullptr);
    EXPECT_EQ(NodeAt(store, 3), nullptr);
    EXPECT_EQ(static_cast<state::SymbolNode*>(store.Head->Next), static_cast<state::SymbolNode*>(store.Tail));
    EXPECT_EQ(static_cast<state::SymbolNode*>(store.Tail->Prev), static_cast<state::SymbolNode*>(store.Head));
}

TEST_F(SymbolStoreTest, StringBlocksTakeTheirFlagWordsSize) {
    ShortText abc{};
    base::Assign(abc, "abc");
    // The flag word decides the block's size, not the text: 0xD000 takes 256 bytes (35 + 256 =
    // 291), while 0xE000 takes the length byte and three characters (35 + 4 = 39).
    EXPECT_EQ(Add(store, "S1", state::kKindVariable, state::kStoreString, 0xD000, &abc), 1);
    EXPECT_EQ(BytesUsed(store), 291);
    EXPECT_EQ(Add(store, "S2", state::kKindVariable, state::kStoreString, 0xE000, &abc), 2);
    EXPECT_EQ(BytesUsed(store), 291 + 39);
    EXPECT_EQ(+Find(store, "S2")->ValueSize, 4);
    EXPECT_EQ(std::memcmp(FoundValue(store), "\x03" "abc", 4), 0);
}

TEST_F(SymbolStoreTest, NamesAreCutUpperCasedAndCompareWhole) {
    AddInt("abcdefghijklmnop", 16);
    // Twenty characters are cut to the sixteen stored, so this matches; the fifteen below are
    // compared whole and a mere prefix does not.
    EXPECT_NE(Find(store, "ABCDEFGHIJKLMNOPQRST"), nullptr);
    EXPECT_EQ(Find(store, "abcdefghijklmno"), nullptr);
    AddInt("\xE9t\xE9", 3);  // accented letters upper-case as well
    EXPECT_EQ(base::View(Find(store, "\xC9T\xC9")->Name), "\xC9T\xC9");
}

TEST_F(SymbolStoreTest, EmptyNamesAreAddedButNeverFound) {
    EXPECT_EQ(AddInt("", 1), 1);
    // The second empty name is no duplicate, since a lookup cannot find the first; such nodes are
    // reached by position.
    EXPECT_EQ(AddInt("", 2), 2);
    EXPECT_EQ(Find(store, ""), nullptr);
    state::SymbolNode* second = NodeAt(store, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(+second->Name.length, 0);
}

TEST_F(SymbolStoreTest, TypedReadsAndWrites) {
    AddInt("I", -70000);
    AddReal("R", kOneAndHalf);
    EXPECT_EQ(GetInt32(store, "i"), -70000);
    EXPECT_EQ(+store.LastError, 0);
    EXPECT_EQ(std::memcmp(GetReal(store, "r").bytes, kOneAndHalf.bytes, 6), 0);

    real::Real6 wrong = GetReal(store, "I");
    EXPECT_EQ(wrong.bytes[0], 0);
    EXPECT_EQ(+store.LastError, -3);
    // Reset by hand so that the -3 below can only come from the second mismatched read.
    store.LastError = 0;
    EXPECT_EQ(GetInt32(store, "R"), 0);
    EXPECT_EQ(+store.LastError, -3);
    EXPECT_EQ(GetInt32(store, "NOBODY"), 0);

    // SetValue copies exactly the block's size.
    unsigned char bytes[8] = {0x10, 0x27, 0, 0, 0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_TRUE(SetValue(store, "I", bytes));
    // The low bytes 0x10, 0x27 make 0x2710, which is 10000.
    EXPECT_EQ(GetInt32(store, "I"), 10000);
    EXPECT_EQ(+Find(store, "I")->ValueSize, 4);
    EXPECT_FALSE(SetValue(store, "NOBODY", bytes));
}

TEST_F(SymbolStoreTest, TypeAndKindQueriesLeaveTheCacheOnTheName) {
    AddInt("A", 1);
    AddReal("B", kOneAndHalf);
    EXPECT_EQ(ValueTypeOf(store, "b"), state::kStoreReal);
    EXPECT_EQ(KindOf(store, "b"), state::kKindVariable);
    EXPECT_EQ(FoundValue(store), static_cast<uint8_t*>(Find(store, "B")->Value));
    EXPECT_EQ(+store.FoundPos, 2);
    EXPECT_EQ(ValueTypeOf(store, "C"), 0);
    EXPECT_EQ(KindOf(store, "C"), 0);
    EXPECT_EQ(+store.FoundPos, -1);
    EXPECT_EQ(FoundValue(store), nullptr);
}

TEST_F(SymbolStoreTest, ClearReleasesNodesButKeepsByteCount) {
    AddInt("A", 1);
    store.LastError = -3;
    Clear(store);
    EXPECT_EQ(Count(store), 0);
    EXPECT_EQ(+store.FoundPos, 0);
    EXPECT_EQ(+store.LastError, 0);
    EXPECT_EQ(BytesUsed(store), 39);
    EXPECT_FALSE(Exists(store, "A"));
    // Positions restart at 1 after Clear, but the new node's 39 bytes go on top of the 39 kept,
    // giving 78.
    EXPECT_EQ(AddInt("A", 2), 1);
    EXPECT_EQ(BytesUsed(store), 78);

    state::SymbolStore empty{};
    empty.LastError = -3;
    // Clearing a store without nodes leaves LastError as it was, unlike the filled store above.
    Clear(empty);
    EXPECT_EQ(+empty.LastError, -3);
}

// The count of bytes only grows: it stops at the largest 32-bit value
// rather than turning negative.
TEST_F(SymbolStoreTest, TheByteCountStopsAtItsLimit) {
    constexpr std::int32_t kLimit = 2147483647;
    // Leaves room for 80 bytes: 39 for the integer leave 41, which the real uses up exactly, so
    // the third add is the first to be held at the limit.
    store.ByteCount = kLimit - 80;
    EXPECT_EQ(AddInt("A", 1), 1);
    EXPECT_EQ(BytesUsed(store), kLimit - 41);
    EXPECT_EQ(AddReal("B", kOneAndHalf), 2);
    EXPECT_EQ(BytesUsed(store), kLimit);
    EXPECT_EQ(AddInt("C", 1), 3);
    EXPECT_EQ(BytesUsed(store), kLimit);
    Clear(store);
    EXPECT_EQ(AddInt("A", 1), 1);
    EXPECT_EQ(BytesUsed(store), kLimit);
}

TEST_F(SymbolStoreTest, LargeStoresFindEveryNameAtItsPosition) {
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(AddInt("V" + std::to_string(i), i), i + 1);
    EXPECT_NE(static_cast<SymbolIndex*>(store.Index), nullptr);
    for (int i = 0; i < 5000; i += 7) {
        std::string name = "v" + std::to_string(i);
        ASSERT_NE(Find(store, name), nullptr);
        EXPECT_EQ(+store.FoundPos, i + 1);
        EXPECT_EQ(GetInt32(store, name), i);
    }
    EXPECT_EQ(Find(store, "V5000"), nullptr);
    EXPECT_EQ(AddInt("V42", 0), -2);
    EXPECT_EQ(base::View(NodeAt(store, 4321)->Name), "V4320");
}

// The count of nodes is 16-bit: a store that holds 65535 takes no more, and
// Clear still reaches every node.
TEST_F(SymbolStoreTest, AFullCountOfNodesRefusesTheNextAdd) {
    for (int i = 1; i <= 65535; ++i) ASSERT_EQ(AddInt("V" + std::to_string(i), i), i);
    std::int32_t bytes = BytesUsed(store);
    EXPECT_EQ(AddInt("MORE", 0), -1);
    EXPECT_EQ(Count(store), 65535);
    EXPECT_EQ(BytesUsed(store), bytes);
    EXPECT_EQ(Find(store, "MORE"), nullptr);
    EXPECT_EQ(GetInt32(store, "V65535"), 65535);
}

TEST_F(SymbolStoreTest, ShortMemoryRefusesBeforeAnythingChanges) {
    AddInt("A", 1);
    base::HeapSetBudget(base::HeapBytesInUse() + 38);  // one byte short of 4 + 35
    EXPECT_EQ(AddInt("B", 2), -1);
    // A duplicate alone would give -2.
    EXPECT_EQ(AddInt("A", 2), -1);  // the memory test comes before the duplicate test
    EXPECT_EQ(Count(store), 1);
    EXPECT_EQ(BytesUsed(store), 39);

    base::HeapResetKnobs();
    // An add of this size allocates the node, then the value. With n = 2 the node is already
    // allocated when the value fails, so an unchanged block count shows that it was given back.
    for (uint64_t n = 1; n <= 2; ++n) {
        base::HeapFailNth(n);
        size_t blocks = base::HeapLiveBlocks();
        EXPECT_EQ(AddInt("B", 2), -1);
        EXPECT_EQ(base::HeapLiveBlocks(), blocks);
        EXPECT_EQ(Count(store), 1);
        EXPECT_EQ(BytesUsed(store), 39);
    }
}

TEST_F(SymbolStoreTest, AStoreWhoseIndexCannotBeHadIsWalked) {
    for (int i = 0; i < 15; ++i) AddInt("V" + std::to_string(i), i);
    base::HeapFailNth(3);  // node, value, then the index itself
    // The sixteenth add is the one that asks for the index. Losing the index does not fail the
    // add, which still gives its position.
    EXPECT_EQ(AddInt("V15", 15), 16);
    EXPECT_EQ(static_cast<SymbolIndex*>(store.Index), nullptr);
    for (int i = 16; i < 100; ++i) AddInt("V" + std::to_string(i), i);
    EXPECT_NE(Find(store, "V15"), nullptr);
    EXPECT_EQ(+store.FoundPos, 16);
    EXPECT_EQ(GetInt32(store, "V99"), 99);
}

}  // namespace
}  // namespace rivevare::vars
