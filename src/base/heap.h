// The library heap: blocks for the symbol store's nodes and values, argument
// cells and indexes.  A failed allocation gives nullptr and nothing else
// happens; nothing is retried.  Every call is made under the library lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace rivevare::base {

// A block of size bytes, or nullptr when the heap cannot supply it.
void* HeapAlloc(std::size_t size) noexcept;
// Releases a block that HeapAlloc gave with the same size; nullptr is ignored.
void HeapFree(void* block, std::size_t size) noexcept;
// Accounts for a block of size bytes that the caller holds in a fixed store
// of its own, exactly as HeapAlloc would give one: true, the bytes and the
// block counted as in use, when HeapAlloc would have given it; false when it
// would have failed.  HeapGiveBack undoes it.
bool HeapTake(std::size_t size) noexcept;
void HeapGiveBack(std::size_t size) noexcept;
// HeapTake with HeapGiveBack straight after when it grants, in one call:
// whether the block could be had.  In line, for the argument cells that
// pass through as they are taken.
inline bool HeapTakeAndGiveBack(std::size_t size) noexcept;
// The largest block the heap can still supply.
inline std::size_t HeapLargestFree() noexcept;
// The number of blocks given and not yet released, and their bytes.
std::size_t HeapLiveBlocks() noexcept;
std::size_t HeapBytesInUse() noexcept;

// Test knobs.  A byte budget limits the bytes in use at once (0: none); the
// n-th allocation from now (1 = the next one) fails once (0: none).
void HeapSetBudget(std::size_t bytes) noexcept;
void HeapFailNth(std::uint64_t n) noexcept;
// The number of allocations asked for since the process began.
std::uint64_t HeapAllocationCount() noexcept;
// Back to no budget and no pending failure.
void HeapResetKnobs() noexcept;

namespace detail {

// Plain data with constant initialisation: valid before any constructor runs
// and after every destructor has.
struct HeapState {
    std::size_t bytes_in_use;
    std::size_t live_blocks;
    std::size_t budget;
    std::uint64_t fail_countdown;
    std::uint64_t allocations;
};
extern HeapState heap;

constexpr std::size_t kUnlimited = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// Counts an allocation asked for; false when the knobs refuse it.
inline bool Granted(std::size_t size) noexcept {
    ++heap.allocations;
    if (heap.fail_countdown != 0 && --heap.fail_countdown == 0) return false;
    return size <= HeapLargestFree();
}

}  // namespace detail

inline std::size_t HeapLargestFree() noexcept {
    using detail::heap;
    if (heap.budget == 0) return detail::kUnlimited;
    return heap.bytes_in_use >= heap.budget ? 0 : heap.budget - heap.bytes_in_use;
}

// The block's bytes and count, added and taken away at once, stay as they are.
inline bool HeapTakeAndGiveBack(std::size_t size) noexcept { return detail::Granted(size); }

}  // namespace rivevare::base
