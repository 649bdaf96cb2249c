#include "base/library_lock.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <linux/membarrier.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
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

// Whether a filter on system calls may stand between this thread and the
// kernel: a sandbox may kill the process for a call it does not list, and
// membarrier is not one that every sandbox lists, so the library asks for it
// only where no filter is in force.  Told by the thread's status in /proc,
// read with open and read, which a sandbox that lets its host read files
// lets through; a status that cannot be read counts as filtered, one
// without the field as a kernel without filters.
bool UnderSystemCallFilter() noexcept {
    int fd = open("/proc/thread-self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    char status[8192];
    std::size_t length = 0;
    for (ssize_t got; length < sizeof status - 1 &&
                      (got = read(fd, status + length, sizeof status - 1 - length)) > 0;) {
        length += static_cast<std::size_t>(got);
    }
    close(fd);
    if (length == 0) return true;
    status[length] = '\0';
    const char* field = std::strstr(status, "\nSeccomp:");
    if (field == nullptr) return false;
    field += std::strlen("\nSeccomp:");
    while (*field == ' ' || *field == '\t') ++field;
    return *field != '0';
}

// Whether this process may make every one of its threads pass a memory
// barrier at once (MembarrierAll).  Asked when a thread is about to become
// the sole caller.  The registration costs a system call, and a wait of some
// milliseconds for the kernel's grace period when the process already runs
// several threads.
bool MembarrierReady() noexcept {
    if (UnderSystemCallFilter()) return false;
    long commands = syscall(SYS_membarrier, MEMBARRIER_CMD_QUERY, 0, 0);
    return commands > 0 && (commands & MEMBARRIER_CMD_PRIVATE_EXPEDITED) != 0 &&
           syscall(SYS_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED, 0, 0) == 0;
}

// Every thread of the process running at the moment passes a full memory
// barrier before this returns true; threads not running have passed one
// already.  It returns false where the barrier is refused even so: a kernel
// short of memory, or a filter on system calls that refuses it with an error.
bool MembarrierAll() noexcept { return syscall(SYS_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0, 0) == 0; }

std::int64_t NowNanoseconds() noexcept {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// In place of a refused barrier: the wait gives a mark of the sole caller's
// that a processor still holds back, made before the sole caller looked, the
// time to reach memory.  A running processor holds a store back for some
// microseconds at most; a stopped one has passed a barrier.  The wait spins
// on the clock, which needs no system call that a filter may refuse.
constexpr std::int64_t kStoreDrainNanoseconds = 1'000'000;

void AwaitStoresHeldBack() noexcept {
    std::int64_t deadline = NowNanoseconds() + kStoreDrainNanoseconds;
    while (NowNanoseconds() < deadline) sched_yield();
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

// Called with the word held, until another thread than the sole caller has
// called.  A thread that takes the word twice in a row with no sole caller
// becomes it, so that the thread that loads the library (and takes the lock
// once to start it) does not when another thread makes the calls.  Once
// another thread calls, the sole caller's reign ends for good: the store
// that says so, then a barrier on every thread (or, where that is refused,
// a wait for the stores held back), then a wait until the sole caller is not
// busy.  Either the sole caller's look came after its barrier and saw the
// end, or its mark came before the barrier and this thread sees it and waits
// for the release that follows it.
void Mutex::NoteCaller() noexcept {
    if (sole_caller_.load(std::memory_order_relaxed) == nullptr) {
        if (candidate_ != ThisThread()) {
            candidate_ = ThisThread();
        } else {
            sole_caller_.store(MembarrierReady() ? ThisThread() : Shared(), std::memory_order_relaxed);
        }
        return;
    }
    // An exchange, so that this thread's own store comes before its later
    // loads, which the wait without the kernel's barrier relies on.
    sole_caller_.exchange(Shared(), std::memory_order_seq_cst);
    // The host may have entered a sandbox since the sole caller's reign began.
    if (UnderSystemCallFilter() || !MembarrierAll()) AwaitStoresHeldBack();
    for (int looks = 0; alone_busy_.load(std::memory_order_acquire); ++looks) {
        if (looks < kMaxPausesBetweenLooks) {
            Pause();
        } else {
            sched_yield();
        }
    }
}

void Mutex::ResetInForkChild() noexcept {
    held_alone_ = false;
    word_.store(kFree, std::memory_order_relaxed);
    sole_caller_.store(nullptr, std::memory_order_relaxed);
    alone_busy_.store(false, std::memory_order_relaxed);
    candidate_ = nullptr;
    last_wake_.store(0, std::memory_order_relaxed);
}

thread_local constinit bool Mutex::held_alone_ = false;
const char Mutex::shared_ = 0;

constinit Mutex detail::library_mutex;

}  // namespace rivevare::base
