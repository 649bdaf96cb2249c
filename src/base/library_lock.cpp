#include "base/library_lock.h"

namespace rivevare::base {

std::mutex& LibraryMutex() noexcept {
    // std::mutex is constexpr-constructible and trivially destroyed on
    // glibc, so it is usable during start-up and after static destruction.
    static std::mutex mutex;
    return mutex;
}

}  // namespace rivevare::base
