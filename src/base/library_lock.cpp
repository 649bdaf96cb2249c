#include "base/library_lock.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <type_traits>

namespace rivevare::base {
namespace {

static_assert(std::is_trivially_destructible_v<Mutex>);

// A waiter looks at the lock less and less often, so that the thread that
// holds it keeps its cache line and takes it again at once; between two
// looks it pauses at most this many times (some microseconds).
constexpr int kMaxPausesBetweenLooks = 256;
// How long a waiter spins before it sleeps: long enough that threads which
// take the lock call after call seldom sleep, for every sleep costs the
// unlock that ends it a system call.
constexpr std::chrono::microseconds kSpinBudget{200};

inline void Pause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

long Futex(std::atomic<std::uint32_t>& word, int operation, std::uint32_t value) noexcept {
    return syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), operation, value, nullptr, nullptr, 0);
}

}  // namespace

bool Mutex::SpinFor(std::uint32_t taken) noexcept {
    auto start = std::chrono::steady_clock::now();
    int pauses = 1;
    for (;;) {
        for (int i = 0; i < pauses; ++i) Pause();
        std::uint32_t seen = word_.load(std::memory_order_relaxed);
        if (seen == kFree &&
            word_.compare_exchange_weak(seen, taken, std::memory_order_acquire, std::memory_order_relaxed)) {
            return true;
        }
        if (pauses < kMaxPausesBetweenLooks) {
            pauses *= 2;
        } else if (std::chrono::steady_clock::now() - start > kSpinBudget) {
            return false;
        }
    }
}

void Mutex::LockContended() noexcept {
    if (SpinFor(kLocked)) return;
    // From the first sleep on the lock is taken as contended: other sleepers
    // may wait behind this thread, and the unlock that frees the lock must
    // wake one of them.
    for (;;) {
        if (word_.exchange(kLockedWithSleepers, std::memory_order_acquire) == kFree) return;
        Futex(word_, FUTEX_WAIT_PRIVATE, kLockedWithSleepers);
        if (SpinFor(kLockedWithSleepers)) return;
    }
}

void Mutex::WakeOne() noexcept { Futex(word_, FUTEX_WAKE_PRIVATE, 1); }

constinit Mutex detail::library_mutex;

}  // namespace rivevare::base
