// The one process-wide lock under which every exported call runs.
#pragma once

#include <atomic>
#include <cstdint>

namespace rivevare::base {

// A lock for calls that each hold it a short while.
//
// While one thread alone calls, as in most hosts, it takes and releases the
// lock without an atomic read-modify-write: it becomes the sole caller when
// it takes the lock twice in a row, and then only marks itself busy.  The
// first call of any other thread ends that for good, with a barrier on every
// thread of the process and a wait until the sole caller is not busy; that
// costs some microseconds once (and the sole caller's promotion, in a
// process that already runs several threads, a wait of some milliseconds for
// the kernel's barrier to be registered).  Where the kernel has no such
// barrier, or a filter on system calls is in force (a sandbox may kill for
// the barrier), there is no sole caller; where the barrier is refused, or a
// filter comes, only later, the reign's end costs a millisecond's wait
// instead.
//
// From then on a free lock is taken with one atomic step, and given back
// with a plain store while no one sleeps on it.  A waiter spins a little,
// looking at the lock less and less often, then sleeps on a futex, waking by
// itself now and then to look again; an unlock wakes a sleeper at once
// unless it woke one a moment ago.  The lock is not fair: a thread that
// releases it and calls again at once mostly takes it again, which spares
// threads handing the lock, and the data that every call touches, from core
// to core on every call, and the sleepers leave its cache line alone while
// they sleep.  Every waiter still gets the lock: when the holder pauses
// between calls, and at the latest when one of its looks finds it free.
//
// Constant-initialised and trivially destroyed, so usable during start-up,
// after static destruction and in the child of a fork (once reset).
class Mutex {
public:
    constexpr Mutex() noexcept = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    // Takes the lock; true where it was taken as the sole caller, which the
    // Release that gives it back is told.
    bool Take() noexcept {
        if (sole_caller_.load(std::memory_order_relaxed) == ThisThread() && TakeAlone()) return true;
        std::uint32_t expected = kFree;
        if (!word_.compare_exchange_strong(expected, kLocked, std::memory_order_acquire,
                                           std::memory_order_relaxed)) {
            LockContended();
        }
        if (sole_caller_.load(std::memory_order_relaxed) != Shared()) NoteCaller();
        return false;
    }

    // Without sleepers the lock is freed by a plain store, so that a lock and
    // an unlock cost one atomic read-modify-write together.  A waiter that
    // marks itself a sleeper between the load and the store loses its mark,
    // and its wake-up, but never the lock: every sleep ends by itself within
    // 100 microseconds, and the waiter then takes the lock if it is free,
    // as do the other sleepers whose mark the store erased.  The race costs a
    // waiter at most one sleep, and only while the lock is contended, where an
    // unlock wakes at most one sleeper each 50 microseconds anyway.
    void Release(bool taken_alone) noexcept {
        if (taken_alone) {
            alone_busy_.store(false, std::memory_order_release);
        } else if (word_.load(std::memory_order_relaxed) == kLocked) {
            word_.store(kFree, std::memory_order_release);
        } else if (word_.exchange(kFree, std::memory_order_release) == kLockedWithSleepers) {
            WakeOne();
        }
    }

    // Take and Release for a holder that cannot keep what Take said: the
    // thread keeps it.
    void lock() noexcept { held_alone_ = Take(); }
    void unlock() noexcept {
        bool taken_alone = held_alone_;
        held_alone_ = false;
        Release(taken_alone);
    }

    // In the child of a fork, in place of the unlock: its one thread held the
    // lock across the fork, and no other thread that held or waited for it
    // in the parent (such as one whose first call found the sole caller
    // there) exists in the child.  The lock starts afresh, free and without
    // a sole caller; whether the child may use the system's barrier is asked
    // anew.
    void ResetInForkChild() noexcept;

private:
    static constexpr std::uint32_t kFree = 0;
    static constexpr std::uint32_t kLocked = 1;
    static constexpr std::uint32_t kLockedWithSleepers = 2;

    void LockContended() noexcept;
    void WakeOne() noexcept;
    void NoteCaller() noexcept;

    // The calling thread, as its thread pointer: unique among the threads
    // alive at one time, and read with one instruction.
    static const void* ThisThread() noexcept { return __builtin_thread_pointer(); }
    // A value of sole_caller_ that no thread pointer takes.
    static const void* Shared() noexcept { return &shared_; }

    // The sole caller's way in: it marks itself busy, then looks whether it
    // is still the sole caller.  Between the two only the compiler is held
    // back; the processor may let the look pass the mark, and the thread
    // that ends the sole caller's reign makes up for that with a barrier on
    // every thread of the process (NoteCaller).
    bool TakeAlone() noexcept {
        alone_busy_.store(true, std::memory_order_relaxed);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        if (sole_caller_.load(std::memory_order_relaxed) == ThisThread()) return true;
        alone_busy_.store(false, std::memory_order_release);
        return false;
    }

    std::atomic<std::uint32_t> word_{kFree};
    // The thread that takes the lock without an atomic step, while it is the
    // only one that calls; nullptr until one is, Shared() once another
    // thread has called too.
    std::atomic<const void*> sole_caller_{nullptr};
    // Whether the sole caller holds the lock, or is about to look whether it
    // may.
    std::atomic<bool> alone_busy_{false};
    // The last thread that took the lock word while there was no sole
    // caller; read and written under the word.
    const void* candidate_ = nullptr;
    // Whether the calling thread holds the lock as the sole caller, taken
    // by lock().
    static thread_local constinit bool held_alone_ __attribute__((tls_model("initial-exec")));
    static const char shared_;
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
    LibraryLock() noexcept : taken_alone_(LibraryMutex().Take()) {}
    ~LibraryLock() { LibraryMutex().Release(taken_alone_); }
    LibraryLock(const LibraryLock&) = delete;
    LibraryLock& operator=(const LibraryLock&) = delete;

private:
    bool taken_alone_;
};

}  // namespace rivevare::base
