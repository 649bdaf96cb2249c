// A thread that is one task of the library: calls handed to it run on it, one
// at a time, and Run waits for each to finish.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>

namespace rivevare::testing {

class TaskThread {
public:
    TaskThread() : thread_([this] { Loop(); }) {}
    ~TaskThread() {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    // Runs fn on this thread and gives its result.
    template <typename Fn>
    auto Run(Fn fn) -> std::invoke_result_t<Fn> {
        using Result = std::invoke_result_t<Fn>;
        if constexpr (std::is_void_v<Result>) {
            Post([&] { fn(); });
        } else {
            Result result{};
            Post([&] { result = fn(); });
            return result;
        }
    }

private:
    void Post(std::function<void()> job) {
        std::unique_lock<std::mutex> lock(mutex_);
        job_ = std::move(job);
        wake_.notify_all();
        done_.wait(lock, [this] { return !job_; });
    }

    void Loop() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || job_; });
            if (job_) {
                job_();
                job_ = nullptr;
                done_.notify_all();
            } else if (stop_) {
                return;
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::function<void()> job_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace rivevare::testing
