#include "objects/lifecycle.h"

#include <cstring>

#include "base/fork_guard.h"
#include "base/global_memory.h"
#include "base/library_lock.h"
#include "base/limits.h"
#include "objects/script_database.h"
#include "state/object_state.h"
#include "state/result_buffer.h"

namespace rivevare::objects {
namespace {

// kUnloaded is final: the system is unloading the library or ending the
// process.
enum class Phase { kNotStarted, kServing, kUnloaded };

struct Lifecycle {
    Phase phase;
    base::GlobalHandle result_memory;
};
constinit Lifecycle life{Phase::kNotStarted, 0};

void SetPhase(Phase phase) {
    life.phase = phase;
    detail::start_pending = phase == Phase::kNotStarted;
}

}  // namespace

constinit bool detail::start_pending = true;

void detail::StartUp() noexcept {
    SetPhase(Phase::kServing);
    // After a WEP the detached state holds what the last object destroyed
    // left in it (its store already released): start-up clears it all.
    ResetDetachedState();
    // A buffer that cannot be had is not reported: the calls that fill it
    // then give empty texts.
    life.result_memory = base::GlobalAlloc(base::kGmemShareableZeroed, base::kResultBufferSize);
    state::SetResultBuffer(static_cast<char*>(base::GlobalLock(life.result_memory)));
}

void Unload() noexcept {
    if (life.phase != Phase::kServing) return;
    SetPhase(Phase::kNotStarted);
    DestroyAllObjects();
    if (life.result_memory != 0) {
        base::GlobalUnlock(life.result_memory);
        base::GlobalFree(life.result_memory);
    }
    life.result_memory = 0;
    state::SetResultBuffer(nullptr);
}

namespace {

// The system's load entry and its unload call at process end or dlclose.
__attribute__((constructor)) void OnLoad() {
    base::InstallForkHandlers();
    base::LibraryLock lock;
    EnsureStarted();
}

__attribute__((destructor)) void OnUnload() {
    base::LibraryLock lock;
    Unload();
    SetPhase(Phase::kUnloaded);
}

}  // namespace
}  // namespace rivevare::objects
