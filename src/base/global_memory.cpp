#include "base/global_memory.h"

#include <cstdlib>

namespace rivevare::base {
namespace {

// The library holds at most 17 state blocks and one result buffer; the table
// leaves room for more.
constexpr std::size_t kMaxBlocks = 64;

struct GlobalBlock {
    void* memory;
    std::uint16_t lock_count;
};

struct GlobalState {
    GlobalBlock blocks[kMaxBlocks];
    std::size_t live;
    std::uint64_t fail_countdown;
};
constinit GlobalState globals{};

GlobalBlock* BlockOf(GlobalHandle handle) {
    if (handle == 0 || handle > kMaxBlocks) return nullptr;
    GlobalBlock* block = &globals.blocks[handle - 1];
    return block->memory != nullptr ? block : nullptr;
}

}  // namespace

GlobalHandle GlobalAlloc(std::uint16_t flags, std::size_t size) noexcept {
    if (globals.fail_countdown != 0 && --globals.fail_countdown == 0) return 0;
    for (std::size_t i = 0; i < kMaxBlocks; ++i) {
        GlobalBlock& block = globals.blocks[i];
        if (block.memory != nullptr) continue;
        std::size_t bytes = size == 0 ? 1 : size;
        block.memory = (flags & kGmemZeroInit) != 0 ? std::calloc(1, bytes) : std::malloc(bytes);
        if (block.memory == nullptr) return 0;
        block.lock_count = 0;
        ++globals.live;
        return static_cast<GlobalHandle>(i + 1);
    }
    return 0;
}

void* GlobalLock(GlobalHandle handle) noexcept {
    GlobalBlock* block = BlockOf(handle);
    if (block == nullptr) return nullptr;
    ++block->lock_count;
    return block->memory;
}

void GlobalUnlock(GlobalHandle handle) noexcept {
    GlobalBlock* block = BlockOf(handle);
    if (block != nullptr && block->lock_count > 0) --block->lock_count;
}

void GlobalFree(GlobalHandle handle) noexcept {
    GlobalBlock* block = BlockOf(handle);
    if (block == nullptr) return;
    std::free(block->memory);
    *block = GlobalBlock{};
    --globals.live;
}

// The reference mimics a far address of a locked block: a zero offset in the
// low 16 bits and the handle as "selector" in the high 16 bits.
std::uint32_t GlobalReference(GlobalHandle handle) noexcept {
    return BlockOf(handle) != nullptr ? static_cast<std::uint32_t>(handle) << 16 : 0;
}

void* GlobalFromReference(std::uint32_t reference) noexcept {
    if ((reference & 0xFFFF) != 0) return nullptr;
    GlobalBlock* block = BlockOf(static_cast<GlobalHandle>(reference >> 16));
    return block != nullptr ? block->memory : nullptr;
}

std::size_t GlobalLiveBlocks() noexcept { return globals.live; }

void GlobalFailNth(std::uint64_t n) noexcept { globals.fail_countdown = n; }

}  // namespace rivevare::base
