// The library lock while one thread calls alone, taking it without an atomic
// step, and when a second thread's first call ends that.  Each round uses a
// lock of its own, so that every round ends a sole caller's reign afresh.
#include <gtest/gtest.h>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

#include "base/library_lock.h"
#include "support/fork_and_wait.h"

namespace rivevare::base {
namespace {

// From now on the kernel refuses membarrier to this thread and the threads
// it starts, as a host's sandbox may: with an error, or by killing the
// process (SECCOMP_RET_TRAP: a SIGSYS that the test does not catch).
bool RefuseMembarrier(std::uint32_t refusal) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_membarrier, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, refusal),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{sizeof filter / sizeof filter[0], filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

struct alignas(64) Round {
    Mutex lock;
    std::atomic<int> holder{0};
};

struct alignas(64) Line {
    std::atomic<long> value{0};
};

// Holds the lock a little while, marked as its holder; whether another
// thread marked itself meanwhile.
bool HeldWithAnother(Round& round, int me) {
    round.lock.lock();
    round.holder.store(me, std::memory_order_relaxed);
    bool another = false;
    for (int look = 0; look < 1000; ++look) another |= round.holder.load(std::memory_order_relaxed) != me;
    round.lock.unlock();
    return another;
}

// The main thread becomes the sole caller of every round's lock; then, round
// by round, it takes the round's lock just as a second thread takes it for
// the first time.  Just before, it writes lines that the second thread keeps
// reading, so that its own mark of being busy reaches memory late.  The
// rounds run for a second at most.  Gives how often a holder found the other
// inside, or -1 without a filter on system calls.
int TimesHeldByBoth(bool refused_from_start, std::uint32_t refusal) {
    constexpr int kRounds = 20'000;
    if (refused_from_start && !RefuseMembarrier(refusal)) return -1;
    auto round = std::make_unique<Round[]>(kRounds);
    for (int i = 0; i < kRounds; ++i) {
        for (int call = 0; call < 3; ++call) HeldWithAnother(round[i], 1);
    }
    if (!refused_from_start && !RefuseMembarrier(refusal)) return -1;
    std::array<Line, 128> lines;
    std::atomic<int> started{-1};
    std::atomic<int> finished{-1};
    std::atomic<bool> stop{false};
    std::atomic<int> both{0};
    std::thread second([&] {
        for (int i = 0; i < kRounds; ++i) {
            while (started.load(std::memory_order_acquire) < i) {
                if (stop.load(std::memory_order_relaxed)) return;
                for (Line& line : lines) line.value.load(std::memory_order_relaxed);
            }
            if (HeldWithAnother(round[i], 2)) ++both;
            finished.store(i, std::memory_order_release);
        }
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (int i = 0; i < kRounds && std::chrono::steady_clock::now() < deadline; ++i) {
        started.store(i, std::memory_order_release);
        for (Line& line : lines) line.value.store(i, std::memory_order_relaxed);
        if (HeldWithAnother(round[i], 1)) ++both;
        while (finished.load(std::memory_order_acquire) < i) {
        }
    }
    stop = true;
    second.join();
    return both;
}

// Where a filter on system calls is in force from the start there is no
// sole caller; where the host enters a sandbox only once the sole caller
// reigns, the reign must still end without the two threads ever inside at
// once.  Either way the library never asks for the barrier under a filter,
// so a sandbox that kills for it leaves the host alive.
TEST(LibraryLockTest, TwoThreadsNeverHoldItAtOnceWhereTheBarrierIsRefused) {
    for (std::uint32_t refusal : {SECCOMP_RET_ERRNO | EPERM, std::uint32_t{SECCOMP_RET_TRAP}}) {
        for (bool refused_from_start : {true, false}) {
            int status = testing::ForkAndWait([refused_from_start, refusal] {
                int both = TimesHeldByBoth(refused_from_start, refusal);
                return both < 0 ? 2 : both > 0 ? 1 : 0;
            });
            if (status == 2) GTEST_SKIP() << "no filter on system calls here";
            EXPECT_EQ(status, 0) << (refusal == SECCOMP_RET_TRAP ? "killed, " : "an error, ")
                                 << (refused_from_start ? "refused from the start" : "refused once the sole caller reigns");
        }
    }
}

}  // namespace
}  // namespace rivevare::base
