#include "base/task.h"

#include <pthread.h>

#include <bitset>
#include <cstdint>
#include <mutex>
#include <type_traits>

namespace rivevare::base {
namespace {

constexpr uint16_t kLastHandle = 32767;

// Handles in use by living threads.  Guarded by its own mutex, not the
// library lock: threads start and end outside of any library call.
struct HandleRegistry {
    std::mutex mutex;
    std::bitset<kLastHandle + 1> in_use;
    uint16_t last_given = 0;

    uint16_t Acquire() {
        std::lock_guard<std::mutex> guard(mutex);
        for (uint32_t tries = 0; tries < kLastHandle; ++tries) {
            last_given = last_given == kLastHandle ? 1 : static_cast<uint16_t>(last_given + 1);
            if (!in_use[last_given]) {
                in_use[last_given] = true;
                return last_given;
            }
        }
        return 0;  // 32767 threads alive at once; no handle left
    }

    void Release(uint16_t handle) {
        std::lock_guard<std::mutex> guard(mutex);
        in_use[handle] = false;
    }
};

// Constant-initialised and trivially destroyed: threads may end after static
// destruction has begun, and nothing is left behind when dlclose unmaps it.
constinit HandleRegistry registry;
static_assert(std::is_trivially_destructible_v<HandleRegistry>);

// Gives the thread's handle back when the thread ends.  A key's destructor
// rather than a thread_local object's: the C++ runtime keeps a library
// loaded while such objects exist, so dlclose would never unload it.  The
// key is deleted at unload, so no thread ending later calls into the
// unmapped library.
pthread_key_t handle_key;
bool handle_key_made = false;
pthread_once_t handle_key_once = PTHREAD_ONCE_INIT;

void ReturnHandle(void* handle) {
    registry.Release(static_cast<uint16_t>(reinterpret_cast<uintptr_t>(handle)));
}

void MakeHandleKey() { handle_key_made = pthread_key_create(&handle_key, ReturnHandle) == 0; }

__attribute__((destructor)) void DeleteHandleKey() {
    if (handle_key_made) pthread_key_delete(handle_key);
}

}  // namespace

thread_local constinit uint16_t detail::thread_handle = 0;

uint16_t detail::FirstCallOfThread() noexcept {
    uint16_t handle = registry.Acquire();
    if (handle == 0) return 0;
    pthread_once(&handle_key_once, MakeHandleKey);
    if (handle_key_made) pthread_setspecific(handle_key, reinterpret_cast<void*>(uintptr_t{handle}));
    thread_handle = handle;
    return handle;
}

std::mutex& TaskRegistryMutex() noexcept { return registry.mutex; }

void RestartTasksInForkChild() noexcept {
    registry.in_use.reset();
    detail::thread_handle = 0;
    // Nothing to give back when the thread ends, until it takes a handle.
    if (handle_key_made) pthread_setspecific(handle_key, nullptr);
}

}  // namespace rivevare::base
