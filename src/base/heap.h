// The library heap: blocks for the symbol store's nodes and values, argument
// cells and indexes.  A failed allocation gives nullptr and nothing else
// happens; nothing is retried.  Every call is made under the library lock.
#pragma once

#include <cstddef>
#include <cstdint>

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
// whether the block could be had.
bool HeapTakeAndGiveBack(std::size_t size) noexcept;
// The largest block the heap can still supply.
std::size_t HeapLargestFree() noexcept;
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

}  // namespace rivevare::base
