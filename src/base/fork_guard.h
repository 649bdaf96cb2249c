// fork() while other threads are inside calls: without care the child would
// inherit the library lock, or the task registry's, held by a thread that the
// child does not have, and hang in its first call.
#pragma once

namespace rivevare::base {

// Registers handlers that take the library lock and then the registry's
// before every fork and release them after it, in the parent and in the
// child; the child's thread becomes a new task (RestartTasksInForkChild).
// Called once each time the library is loaded.  The C library removes a
// shared library's fork handlers when it is unloaded (pthread_atfork records
// the library they belong to), so no handler outlives the code it calls.
void InstallForkHandlers() noexcept;

}  // namespace rivevare::base
