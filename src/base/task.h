// Task identity: every OS thread that calls into the library is one task.
#pragma once

#include <cstdint>
#include <mutex>

namespace rivevare::base {

// The calling thread's task handle: 1..32767, the same for the thread's whole
// life and different from that of every other thread alive at the same time.
// Handles of threads that ended are given out again only after the counter
// has gone round all 32767 values.
uint16_t CurrentTask() noexcept;

// The lock of the registry of handles in use, taken around fork.
std::mutex& TaskRegistryMutex() noexcept;
// In a child just forked, whose one thread is the one that forked: the
// threads that held the other handles are not in the child, so every handle
// is free again, and the thread takes a new one at its next call, being a new
// host instance.  Called with the registry's lock held.
void RestartTasksInForkChild() noexcept;

}  // namespace rivevare::base
