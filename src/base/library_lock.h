// The one process-wide lock under which every exported call runs.
#pragma once

#include <atomic>
#include <cstdint>

namespace rivevare::base {

// A lock for calls that each hold it a short while.  A free lock is taken
// with one atomic step, and given back with a plain store while no one
// sleeps on it.  A waiter spins a little, looking at the lock less
// and less often, then sleeps on a futex, waking by itself now and then to
// look again; an unlock wakes a sleeper at once unless it woke one a moment
// ago.  The lock is not fair: a thread that releases it and calls again at
// once mostly takes it again, which spares threads handing the lock, and the
// data that every call touches, from core to core on every call, and the
// sleepers leave its cache line alone while they sleep.  Every waiter still
// gets the lock: when the holder pauses between calls, and at the latest
// when one of its looks finds it free.  Constant-initialised and trivially
// destroyed, so usable during start-up, after static destruction and in the
// child of a fork (once unlocked).
class Mutex {
public:
    constexpr Mutex() noexcept = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock() noexcept {
        std::uint32_t expected = kFree;
        if (!word_.compare_exchange_strong(expected, kLocked, std::memory_order_acquire,
                                           std::memory_order_relaxed)) {
            LockContended();
        }
    }

    bool try_lock() noexcept {
        std::uint32_t expected = kFree;
        return word_.compare_exchange_strong(expected, kLocked, std::memory_order_acquire,
                                             std::memory_order_relaxed);
    }

    // Without sleepers the lock is freed by a plain store, so that a lock and
    // an unlock cost one atomic read-modify-write together.  A waiter that
    // marks itself a sleeper between the load and the store loses its mark,
    // and its wake-up, but never the lock: every sleep ends by itself within
    // 100 microseconds, and the waiter then takes the lock if it is free,
    // as do the other sleepers whose mark the store erased.  The race costs a
    // waiter at most one sleep, and only while the lock is contended, where an
    // unlock wakes at most one sleeper each 50 microseconds anyway.
    void unlock() noexcept {
        if (word_.load(std::memory_order_relaxed) == kLocked) {
            word_.store(kFree, std::memory_order_release);
        } else if (word_.exchange(kFree, std::memory_order_release) == kLockedWithSleepers) {
            WakeOne();
        }
    }

private:
    static constexpr std::uint32_t kFree = 0;
    static constexpr std::uint32_t kLocked = 1;
    static constexpr std::uint32_t kLockedWithSleepers = 2;

    void LockContended() noexcept;
    void WakeOne() noexcept;

    std::atomic<std::uint32_t> word_{kFree};
    // When an unlock last woke a sleeper, in nanoseconds of the steady clock.
    std::atomic<std::int64_t> last_wake_{0};
};

namespace detail {
extern constinit Mutex library_mutex;
}  // namespace detail
// In line, so that a call takes the lock without a call to find it.
inline Mutex& LibraryMutex() noexcept { return detail::library_mutex; }

// Held by an exported call from its selection of the caller's object to its
// return, so that calls from several threads never overlap.
class LibraryLock {
public:
    LibraryLock() noexcept { LibraryMutex().lock(); }
    ~LibraryLock() { LibraryMutex().unlock(); }
    LibraryLock(const LibraryLock&) = delete;
    LibraryLock& operator=(const LibraryLock&) = delete;
};

}  // namespace rivevare::base
