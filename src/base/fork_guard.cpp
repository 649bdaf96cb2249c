#include "base/fork_guard.h"

#include <pthread.h>

#include "base/library_lock.h"
#include "base/task.h"

namespace rivevare::base {
namespace {

// The library lock first: a call holds it while it takes the registry's.
void BeforeFork() {
    LibraryMutex().lock();
    TaskRegistryMutex().lock();
}

void AfterForkInParent() {
    TaskRegistryMutex().unlock();
    LibraryMutex().unlock();
}

// The child's thread is the one that took both locks before the fork.
void AfterForkInChild() {
    RestartTasksInForkChild();
    TaskRegistryMutex().unlock();
    LibraryMutex().ResetInForkChild();
}

}  // namespace

void InstallForkHandlers() noexcept { pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild); }

}  // namespace rivevare::base
