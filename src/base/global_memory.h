// Shareable memory blocks with 16-bit handles, for the state blocks of the
// script objects and the shared result buffer.  Every call is made under the
// library lock.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rivevare::base {

using GlobalHandle = std::uint16_t;  // 0 is no block

constexpr std::uint16_t kGmemMoveable = 0x0002;
constexpr std::uint16_t kGmemZeroInit = 0x0040;
constexpr std::uint16_t kGmemDdeShare = 0x2000;
constexpr std::uint16_t kGmemShareableZeroed = kGmemMoveable | kGmemZeroInit | kGmemDdeShare;

// A new block of size bytes (zero-filled when flags ask for it), or 0.
GlobalHandle GlobalAlloc(std::uint16_t flags, std::size_t size) noexcept;
// The block's address; it stays put, locked or not.  nullptr for no block.
void* GlobalLock(GlobalHandle handle) noexcept;
void GlobalUnlock(GlobalHandle handle) noexcept;
// Releases the block; 0 and unknown handles are ignored.
void GlobalFree(GlobalHandle handle) noexcept;

// Looks a locked block up by the 32-bit reference that GlobalReference gives.
std::uint32_t GlobalReference(GlobalHandle handle) noexcept;
void* GlobalFromReference(std::uint32_t reference) noexcept;

std::size_t GlobalLiveBlocks() noexcept;
// Test knob: the n-th allocation from now fails once (0: none).
void GlobalFailNth(std::uint64_t n) noexcept;

}  // namespace rivevare::base
