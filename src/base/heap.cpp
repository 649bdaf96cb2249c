/*
 * Wraps malloc and free with counts of the bytes and blocks in use. A request first passes
 * Granted, which applies the budget and the pending failure, and is counted as in use only once it
 * succeeds. A release subtracts the size the caller gives, so it must equal the size requested or
 * the budget check goes wrong.
 */
#include "base/heap.h"

#include <cstdlib>

namespace rivevare::base {
namespace detail {

constinit HeapState heap{};

}  // namespace detail

namespace {

using detail::Granted;
using detail::heap;

void CountInUse(std::size_t size) {
    heap.bytes_in_use += size;
    ++heap.live_blocks;
}

void CountReleased(std::size_t size) {
    heap.bytes_in_use -= size;
    --heap.live_blocks;
}

}  // namespace

void* HeapAlloc(std::size_t size) noexcept {
    if (!Granted(size)) return nullptr;
    // malloc(0) may return null, which would read as a failure, so one byte is asked for; the
    // block still counts as 0 bytes.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) return nullptr;
    CountInUse(size);
    return block;
}

void HeapFree(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    std::free(block);
    CountReleased(size);
}

bool HeapTake(std::size_t size) noexcept {
    if (!Granted(size)) return false;
    CountInUse(size);
    return true;
}

void HeapGiveBack(std::size_t size) noexcept { CountReleased(size); }

std::size_t HeapLiveBlocks() noexcept { return heap.live_blocks; }

std::size_t HeapBytesInUse() noexcept { return heap.bytes_in_use; }

void HeapSetBudget(std::size_t bytes) noexcept { heap.budget = bytes; }

// With n = 2 the next request takes the countdown to 1 and may pass; the one after takes it to 0
// and is refused.
void HeapFailNth(std::uint64_t n) noexcept { heap.fail_countdown = n; }

std::uint64_t HeapAllocationCount() noexcept { return heap.allocations; }

void HeapResetKnobs() noexcept {
    heap.budget = 0;
    heap.fail_countdown = 0;
}

}  // namespace rivevare::base
