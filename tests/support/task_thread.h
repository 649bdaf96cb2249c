// A thread that is one task of the library: calls handed to it run on it, one
// at a time, and Run waits for each to finish.
//
// A call and its answer pass through one atomic word.  Each side spins on it
// for a while before it sleeps: a library call is usually back within
// microseconds, long before a sleeping thread would be woken, and a harness
// makes millions of calls through these threads.
#pragma once

#include <atomic>
#include <thread>
#include <type_traits>

// Out of line too: inlined into an instrumented caller, the code would be
// instrumented after all.
#if defined(__clang__)
#define RIVEVARE_NO_COVERAGE __attribute__((no_sanitize("coverage"), noinline))
#else
#define RIVEVARE_NO_COVERAGE
#endif

namespace rivevare::testing {

class TaskThread {
public:
    TaskThread() : thread_([this] { Loop(); }) {}
    ~TaskThread() {
        Hand(kStop);
        thread_.join();
    }
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    // Runs fn on this thread and gives its result.  One caller at a time.
    template <typename Fn>
    auto Run(Fn fn) -> std::invoke_result_t<Fn> {
        using Result = std::invoke_result_t<Fn>;
        if constexpr (std::is_void_v<Result>) {
            auto job = [&] { fn(); };
            Post(job);
        } else {
            Result result{};
            auto job = [&] { result = fn(); };
            Post(job);
            return result;
        }
    }

private:
    // Whose turn it is: kIdle, the caller's; kJob and kStop, the thread's.
    enum Turn : int { kIdle, kJob, kStop };
    // A hundred microseconds or so of spinning before a side sleeps.
    static constexpr int kSpins = 4000;

    static void Relax() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

    // Waits until the turn is no longer from; the turn's store is seen
    // with everything written before it.  The spin is kept out of a fuzzer's
    // coverage: its counts depend on timing, and the counters it would bump
    // share cache lines with those of the code on the calling thread.
    RIVEVARE_NO_COVERAGE void AwaitTurnOtherThan(Turn from) {
        for (int spin = 0; spin < kSpins; ++spin) {
            if (turn_.load(std::memory_order_acquire) != from) return;
            Relax();
        }
        turn_.wait(from, std::memory_order_acquire);
    }

    // The store is sequentially consistent: notify_one skips the wake-up
    // when it sees no sleeper, and a sleeper that has just looked at the turn
    // must not be missed.
    void Hand(Turn to) {
        turn_.store(to);
        turn_.notify_one();
    }

    // The job lives on the caller's stack until the thread has run it.
    template <typename Job>
    void Post(Job& job) {
        job_ = &job;
        run_job_ = [](void* posted) { (*static_cast<Job*>(posted))(); };
        Hand(kJob);
        AwaitTurnOtherThan(kJob);
    }

    void Loop() {
        for (;;) {
            AwaitTurnOtherThan(kIdle);
            if (turn_.load(std::memory_order_acquire) == kStop) return;
            run_job_(job_);
            Hand(kIdle);
        }
    }

    void* job_ = nullptr;
    void (*run_job_)(void*) = nullptr;
    std::atomic<Turn> turn_{kIdle};
    std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace rivevare::testing
