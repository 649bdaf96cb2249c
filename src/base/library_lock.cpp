#include "base/library_lock.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <type_traits>

namespace rivevare::base {
namespace {

static_assert(std::is_trivially_destructible_v<Mutex>);

// A waiter first looks at the lock with pauses that double up to this many
// (some hundred nanoseconds in all), for the holder of a short call to be
// done; then it sleeps.
constexpr int kMaxPausesBetweenLooks = 32;
// How long a sleeper sleeps before it looks again by itself, and how long an
// unlock leaves the sleepers alone after it woke one: a wake costs the
// unlock a system call, and under a stream of calls it would hand the lock
// over on nearly every call.
constexpr long kSleepNanoseconds = 100'000;
constexpr std::int64_t kWakeIntervalNanoseconds = 50'000;

inline void Pause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

long FutexWait(std::atomic<std::uint32_t>& word, std::uint32_t value) noexcept {
    timespec timeout{0, kSleepNanoseconds};
    return syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAIT_PRIVATE, value, &timeout,
                   nullptr, 0);
}

long FutexWakeOne(std::atomic<std::uint32_t>& word) noexcept {
    return syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(&word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

std::int64_t NowNanoseconds() noexcept {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void Mutex::LockContended() noexcept {
    for (int pauses = 1; pauses <= kMaxPausesBetweenLooks; pauses *= 2) {
        for (int i = 0; i < pauses; ++i) Pause();
        std::uint32_t seen = word_.load(std::memory_order_relaxed);
        if (seen == kFree &&
            word_.compare_exchange_weak(seen, kLocked, std::memory_order_acquire, std::memory_order_relaxed)) {
            return;
        }
    }
    // From the first sleep on the lock is taken as contended: other sleepers
    // may wait behind this thread, and the unlock that frees the lock may
    // wake one of them.
    while (word_.exchange(kLockedWithSleepers, std::memory_order_acquire) != kFree) {
        FutexWait(word_, kLockedWithSleepers);
    }
}

void Mutex::WakeOne() noexcept {
    std::int64_t now = NowNanoseconds();
    if (now - last_wake_.load(std::memory_order_relaxed) < kWakeIntervalNanoseconds) return;
    last_wake_.store(now, std::memory_order_relaxed);
    FutexWakeOne(word_);
}

constinit Mutex detail::library_mutex;

}  // namespace rivevare::base
