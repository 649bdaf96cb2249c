// Task identity: every OS thread that calls into the library is one task.
#pragma once

#include <cstdint>
#include <mutex>

namespace rivevare::base {

namespace detail {
// The calling thread's handle, 0 until its first call.  Initial-exec: every
// call reads it, and the general dynamic model would make each read a call
// of __tls_get_addr.  Safe in a library that a host dlopens: two bytes fit
// in the static TLS surplus that the C library keeps for such libraries.
extern thread_local constinit uint16_t thread_handle __attribute__((tls_model("initial-exec")));
uint16_t FirstCallOfThread() noexcept;
}  // namespace detail

// The calling thread's task handle: 1..32767, the same for the thread's whole
// life and different from that of every other thread alive at the same time.
// Handles of threads that ended are given out again only after the counter
// has gone round all 32767 values.  In line: every exported call asks.
inline uint16_t CurrentTask() noexcept {
    uint16_t handle = detail::thread_handle;
    return handle != 0 ? handle : detail::FirstCallOfThread();
}

// The lock of the registry of handles in use, taken around fork.
std::mutex& TaskRegistryMutex() noexcept;
// In a child just forked, whose one thread is the one that forked: the
// threads that held the other handles are not in the child, so every handle
// is free again, and the thread takes a new one at its next call, being a new
// host instance.  Called with the registry's lock held.
void RestartTasksInForkChild() noexcept;

}  // namespace rivevare::base
