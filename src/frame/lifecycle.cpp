#include "frame/lifecycle.h"

#include <cstring>

#include "frame/limits.h"
#include "frame/object_state.h"
#include "frame/script_database.h"
#include "platform/fork_guard.h"
#include "platform/global_memory.h"
#include "platform/library_lock.h"

namespace rivevare::frame {
namespace {

// kUnloaded is final: the system is unloading the library or ending the
// process.
enum class Phase { kNotStarted, kServing, kUnloaded };

struct Lifecycle {
    Phase phase;
    platform::GlobalHandle result_memory;
};
constinit Lifecycle life{Phase::kNotStarted, 0};

}  // namespace

constinit char* detail::result_buffer = nullptr;

void EnsureStarted() noexcept {
    if (life.phase != Phase::kNotStarted) return;
    life.phase = Phase::kServing;
    // After a WEP the detached state holds what the last object destroyed
    // left in it (its store already released): start-up clears it all.
    ScrObjectState& state = Working();
    std::memset(&state, 0, sizeof state);
    ++detail::working_generation;
    state.LastKeywordIndex = -1;
    state.LastVarIndex = -1;
    ResetSettings(state);
    // A buffer that cannot be had is not reported: the calls that fill it
    // then give empty texts.
    life.result_memory = platform::GlobalAlloc(platform::kGmemShareableZeroed, kResultBufferSize);
    detail::result_buffer = static_cast<char*>(platform::GlobalLock(life.result_memory));
}

void Unload() noexcept {
    if (life.phase != Phase::kServing) return;
    life.phase = Phase::kNotStarted;
    DestroyAllObjects();
    if (life.result_memory != 0) {
        platform::GlobalUnlock(life.result_memory);
        platform::GlobalFree(life.result_memory);
    }
    life.result_memory = 0;
    detail::result_buffer = nullptr;
}

namespace {

// The system's load entry and its unload call at process end or dlclose.
__attribute__((constructor)) void OnLoad() {
    platform::InstallForkHandlers();
    platform::LibraryLock lock;
    EnsureStarted();
}

__attribute__((destructor)) void OnUnload() {
    platform::LibraryLock lock;
    Unload();
    life.phase = Phase::kUnloaded;
}

}  // namespace
}  // namespace rivevare::frame
