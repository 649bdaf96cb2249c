#include "platform/task.h"

#include <bitset>
#include <mutex>

namespace rivevare::platform {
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

HandleRegistry& Registry() {
    // Never destroyed: threads may end after static destruction has begun.
    static HandleRegistry* registry = new HandleRegistry;
    return *registry;
}

// Gives the thread's handle back when the thread ends.
struct HandleReturn {
    uint16_t handle;
    ~HandleReturn() {
        if (handle != 0) Registry().Release(handle);
    }
};

// A plain thread-local read on every call after the first; the object that
// returns the handle is made only on that first call.
thread_local uint16_t thread_handle = 0;

[[gnu::noinline]] uint16_t FirstCallOfThread() {
    thread_local HandleReturn handle_return{Registry().Acquire()};
    thread_handle = handle_return.handle;
    return thread_handle;
}

}  // namespace

uint16_t CurrentTask() noexcept {
    return thread_handle != 0 ? thread_handle : FirstCallOfThread();
}

}  // namespace rivevare::platform
