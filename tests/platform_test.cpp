// The platform layer: task handles, the heap's knobs, shareable blocks and
// the Windows-1252 character tables.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "base/ansi.h"
#include "base/global_memory.h"
#include "base/heap.h"
#include "base/task.h"

namespace rivevare::base {
namespace {

// Checks the platform layer directly, one part per test. Handles are compared while all their
// threads are held alive; the heap and the shareable blocks are driven through allocation, forced
// failure and release, ending with the live count back where it began; the character functions are
// checked against literal Windows-1252 codes. The failure knobs act on later allocations, so each
// test uses up or resets what it sets.
TEST(TaskTest, HandlesAreStablePerThreadAndDistinctBetweenLiveThreads) {
    uint16_t mine = CurrentTask();
    EXPECT_GE(mine, 1);
    EXPECT_LE(mine, 32767);
    EXPECT_EQ(CurrentTask(), mine);

    constexpr int kThreads = 32;
    std::vector<uint16_t> handles(kThreads);
    std::vector<std::thread> threads;
    std::mutex gate;
    gate.lock();  // keeps every thread alive until all have their handle
    std::atomic<int> ready{0};
    for (int i = 0; i < kThreads; ++i) {
        // Each thread writes only its own element of a vector already at full size, so the writes
        // need no lock. The index is captured by value because the loop goes on changing it.
        threads.emplace_back([&, i] {
            handles[i] = CurrentTask();
            EXPECT_EQ(CurrentTask(), handles[i]);
            ++ready;
            std::lock_guard<std::mutex> wait(gate);
        });
    }
    while (ready < kThreads) std::this_thread::yield();
    // Opened only once all 32 threads have counted themselves ready, which each does after storing
    // its handle.
    gate.unlock();
    for (auto& thread : threads) thread.join();
    std::set<uint16_t> distinct(handles.begin(), handles.end());
    distinct.insert(mine);
    // The 32 handles and the main thread's own make 33; any two alike would shrink the set.
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads + 1));
}

TEST(HeapTest, BudgetAndFailureKnobs) {
    size_t start = HeapLiveBlocks();
    // The budget counts just the bytes asked for: 100 less 60 leaves 40, so a request for 41 is
    // refused.
    HeapSetBudget(HeapBytesInUse() + 100);
    EXPECT_EQ(HeapLargestFree(), 100u);
    void* a = HeapAlloc(60);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(HeapLargestFree(), 40u);
    EXPECT_EQ(HeapAlloc(41), nullptr);
    HeapFree(a, 60);
    HeapResetKnobs();

    // Counting starts at this call, and the failure strikes once: the second allocation fails and
    // the third succeeds without a reset.
    HeapFailNth(2);
    void* first = HeapAlloc(8);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(HeapAlloc(8), nullptr);
    void* third = HeapAlloc(8);
    EXPECT_NE(third, nullptr);
    HeapFree(first, 8);
    HeapFree(third, 8);
    EXPECT_EQ(HeapLiveBlocks(), start);
}

TEST(GlobalMemoryTest, BlocksAreZeroedAndFoundByReference) {
    size_t live = GlobalLiveBlocks();
    GlobalHandle handle = GlobalAlloc(kGmemShareableZeroed, 1000);
    ASSERT_NE(handle, 0);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(handle));
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(bytes[i], 0);
    uint32_t reference = GlobalReference(handle);
    EXPECT_EQ(reference & 0xFFFF, 0u);
    EXPECT_EQ(GlobalFromReference(reference), bytes);
    GlobalUnlock(handle);
    GlobalFree(handle);
    // A reference kept past the release finds nothing, not the old address.
    EXPECT_EQ(GlobalFromReference(reference), nullptr);
    EXPECT_EQ(GlobalLiveBlocks(), live);

    // The failure is used up by the very next allocation, so nothing is left pending.
    GlobalFailNth(1);
    EXPECT_EQ(GlobalAlloc(kGmemShareableZeroed, 10), 0);
}

TEST(CharsetTest, UpperCasingFollowsWindows1252) {
    struct Case {
        unsigned char lower, upper;
    };
    const Case cases[] = {
        {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'0', '0'}, {'_', '_'}, {0xE9, 0xC9},  // e acute
        {0xE0, 0xC0}, {0xFE, 0xDE}, {0xFF, 0x9F},  // y diaeresis
        {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E},  // s caron, oe, z caron
        {0xDF, 0xDF}, {0xB5, 0xB5}, {0xF7, 0xF7},  // sharp s, micro, division sign
        {0x83, 0x83},
    };
    for (const Case& c : cases) {
        // The casts keep the comparison on 0 to 255 where plain char is signed.
        EXPECT_EQ(static_cast<unsigned char>(AnsiUpper(static_cast<char>(c.lower))), c.upper)
            << "character " << int(c.lower);
    }
    char text[] = "abc\xE9xyz";
    // The count of 4 ends just after the accented letter, so "xyz" must stay in lower case.
    AnsiUpperBuff(text, 4);
    EXPECT_STREQ(text, "ABC\xC9xyz");
}

TEST(CharsetTest, LetterAndDigitClasses) {
    EXPECT_TRUE(IsCharAlpha('q'));
    EXPECT_TRUE(IsCharAlpha('\xC9'));
    EXPECT_TRUE(IsCharAlpha('\x8A'));
    EXPECT_TRUE(IsCharAlpha('\xAA'));
    EXPECT_FALSE(IsCharAlpha('_'));
    EXPECT_FALSE(IsCharAlpha('5'));
    EXPECT_FALSE(IsCharAlpha('\xD7'));  // multiplication sign
    EXPECT_FALSE(IsCharAlpha('\0'));
    EXPECT_TRUE(IsCharAlphaNumeric('5'));
    EXPECT_TRUE(IsCharAlphaNumeric('\xB2'));  // superscript two
    EXPECT_FALSE(IsCharAlpha('\xB2'));
    EXPECT_FALSE(IsCharAlphaNumeric('-'));
    EXPECT_FALSE(IsCharAlphaNumeric(' '));
    // Adding up the ASCII half catches a stray letter that the single checks miss: 26 capitals and
    // 26 small letters make 52.
    int letters = 0;
    for (int c = 0; c < 128; ++c) letters += IsCharAlpha(static_cast<char>(c));
    EXPECT_EQ(letters, 52);
}

}  // namespace
}  // namespace rivevare::base
