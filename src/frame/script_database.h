// The table of script objects, one per task, and the loading of an object's
// saved state into the working state.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/limits.h"
#include "rivevare/rivevare.h"

namespace rivevare::frame {

static_assert(sizeof(ScrObjectSlot) == 12);
static_assert(offsetof(ScrObjectSlot, Task) == 0);
static_assert(offsetof(ScrObjectSlot, Memory) == 2);
static_assert(offsetof(ScrObjectSlot, State) == 4);
static_assert(offsetof(ScrObjectSlot, Size) == 8);
static_assert(offsetof(ScrObjectSlot, Loaded) == 10);
static_assert(offsetof(ScrObjectSlot, InUse) == 11);

// The slot whose object is loaded in the working state, or -1.
std::int16_t CurrentSlot() noexcept;
const ScrObjectSlot& Slot(int index) noexcept;

namespace detail {
extern std::uint64_t working_generation;
}  // namespace detail

// Grows by one whenever the working state is replaced by another object's
// state or reset by a creation, so that caches of its tables know to rebuild.
// 64 bits, so that it never comes round to a value a cache was built on.
inline std::uint64_t WorkingGeneration() noexcept { return detail::working_generation; }

int FindSlotOfTask(std::uint16_t task) noexcept;
int FindFreeSlot() noexcept;
void SaveWorkingState() noexcept;
bool SelectObjectOfTask(std::uint16_t task) noexcept;
// Loads the calling task's object; costs one comparison when it is loaded.
bool SelectCallerObject() noexcept;

std::int16_t CreateObject() noexcept;
void DestroyObject(std::int16_t index) noexcept;
void DestroyAllObjects() noexcept;

}  // namespace rivevare::frame
