#include "base/heap.h"

#include <cstdlib>
#include <limits>

namespace rivevare::base {
namespace {

// Plain data with constant initialisation: valid before any constructor runs
// and after every destructor has.
struct HeapState {
    std::size_t bytes_in_use;
    std::size_t live_blocks;
    std::size_t budget;
    std::uint64_t fail_countdown;
    std::uint64_t allocations;
};
constinit HeapState heap{};

constexpr std::size_t kUnlimited = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// Counts an allocation asked for; false when the knobs refuse it.
bool Granted(std::size_t size) {
    ++heap.allocations;
    if (heap.fail_countdown != 0 && --heap.fail_countdown == 0) return false;
    return size <= HeapLargestFree();
}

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

// The block's bytes and count, added and taken away at once, stay as they are.
bool HeapTakeAndGiveBack(std::size_t size) noexcept { return Granted(size); }

std::size_t HeapLargestFree() noexcept {
    if (heap.budget == 0) return kUnlimited;
    return heap.bytes_in_use >= heap.budget ? 0 : heap.budget - heap.bytes_in_use;
}

std::size_t HeapLiveBlocks() noexcept { return heap.live_blocks; }

std::size_t HeapBytesInUse() noexcept { return heap.bytes_in_use; }

void HeapSetBudget(std::size_t bytes) noexcept { heap.budget = bytes; }

void HeapFailNth(std::uint64_t n) noexcept { heap.fail_countdown = n; }

std::uint64_t HeapAllocationCount() noexcept { return heap.allocations; }

void HeapResetKnobs() noexcept {
    heap.budget = 0;
    heap.fail_countdown = 0;
}

}  // namespace rivevare::base
