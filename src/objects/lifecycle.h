// Start-up and unload of the library, which provide the shared result buffer.
#pragma once

namespace rivevare::objects {

namespace detail {
// Whether start-up is to run before the next call.
extern bool start_pending;
void StartUp() noexcept;
}  // namespace detail

// Runs start-up before the first call, and again before the first call after
// the host's WEP; other calls do nothing.  In line: every call asks.
inline void EnsureStarted() noexcept {
    if (detail::start_pending) detail::StartUp();
}
// The unload sequence: every object destroyed in slot order, then the result
// buffer released.  A run with nothing started does nothing.  After a run for
// the host's WEP the next call starts the library afresh, as at load; after
// the run at the library's unload nothing starts again.
void Unload() noexcept;

}  // namespace rivevare::objects
