// The table of script objects, one per task, each with its state in a block
// of its own, and the choice of the loaded one, whose state is the working
// state.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/limits.h"
#include "base/task.h"
#include "rivevare/rivevare.h"
#include "state/script.h"

namespace rivevare::objects {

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

// The script whose state is the working state: the loaded object's, or the
// detached script while no object is loaded.  The doors hand it down.
namespace detail {
extern state::Script* loaded_script;
// The task whose object is loaded, or kNoTask (no handle has that value).
constexpr std::uint32_t kNoTask = 0x10000;
extern std::uint32_t loaded_task;
// A task known to own no object, whose calls leave the working state as it
// is, or kNoTask: set by its selection, cleared when it creates one and at
// unload.
extern std::uint32_t objectless_task;
}  // namespace detail
inline state::Script& LoadedScript() noexcept { return *detail::loaded_script; }
inline state::ScrObjectState& LoadedState() noexcept { return *LoadedScript().state; }
// The start-up state of the detached script, when no object exists.
void ResetDetachedState() noexcept;

int FindSlotOfTask(std::uint16_t task) noexcept;
int FindFreeSlot() noexcept;
bool SelectObjectOfTask(std::uint16_t task) noexcept;
namespace detail {
// Start-up where it is pending, then the selection of the task's object.
bool StartAndSelectObjectOfTask(std::uint16_t task) noexcept;
}  // namespace detail
// Loads the calling task's object, after start-up where that is pending.  In
// line, one comparison when the object is loaded, two for a task known to
// own none: neither is known while start-up is pending, so the comparisons
// cover start-up too.
inline bool SelectCallerObject() noexcept {
    std::uint16_t caller = base::CurrentTask();
    if (caller == detail::loaded_task) return true;
    return caller != detail::objectless_task && detail::StartAndSelectObjectOfTask(caller);
}

std::int16_t CreateObject() noexcept;
void DestroyObject(std::int16_t index) noexcept;
void DestroyAllObjects() noexcept;

}  // namespace rivevare::objects
