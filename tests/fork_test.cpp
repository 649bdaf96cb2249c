// fork() while other threads are inside calls: the child must find the
// library's locks free, and its one thread is a task of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/task.h"
#include "rivevare/rivevare.h"
#include "support/fork_and_wait.h"

namespace rivevare {
namespace {

using testing::ForkAndWait;

bool EvaluatesTo(const char* expression, const char* expected) {
    ShortText result;
    int16_t code = 99;
    EVALEXPRESSION(&result, expression, &code);
    return code == 0 && std::string(result.chars, result.length) == expected;
}

TEST(ForkTest, ChildrenForkedWhileThreadsAreInCallsCallAtOnce) {
    std::atomic<bool> stop{false};
    std::atomic<bool> wrong{false};
    std::atomic<int> running{0};
    constexpr int kHammers = 4;
    std::vector<std::thread> hammers;
    for (int n = 0; n < kHammers; ++n) {
        hammers.emplace_back([&, n] {
            CREATESCROBJECT();  // so that calls swap objects in and out
            std::string expression = std::to_string(n) + "*2+1";
            std::string expected = std::to_string(n * 2 + 1);
            ++running;
            while (!stop) {
                if (!EvaluatesTo(expression.c_str(), expected.c_str())) wrong = true;
            }
        });
    }
    while (running < kHammers) std::this_thread::yield();
    for (int child = 0; child < 30; ++child) {
        int status = ForkAndWait([] { return EvaluatesTo("2+3", "5") ? 0 : 1; });
        EXPECT_EQ(status, 0) << "child " << child;
        if (status != 0) break;
    }
    stop = true;
    for (std::thread& hammer : hammers) hammer.join();
    EXPECT_FALSE(wrong);
}

// The child's thread is not the parent thread that forked: it has another
// handle and does not own that thread's object.
TEST(ForkTest, TheChildsThreadIsANewTask) {
    ASSERT_EQ(CREATESCROBJECT(), 0);
    ASSERT_EQ(ADDVARIABLE("PARENT", 2, "1"), 0);
    uint16_t parent_task = base::CurrentTask();
    int status = ForkAndWait([parent_task] {
        if (base::CurrentTask() == parent_task) return 1;
        if (CREATESCROBJECT() != 1) return 2;
        if (VARIABLECOUNT() != 0) return 3;
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(base::CurrentTask(), parent_task);
    EXPECT_EQ(CREATESCROBJECT(), 0);
}

// A process whose one thread calls takes the lock without an atomic step
// until a second thread calls; each child, a process of its own, starts as
// one.  Its first thread keeps calling while the second one arrives and
// calls too: neither may ever see the other's object.
TEST(ForkTest, InEachChildASecondThreadArrivesWhileTheFirstIsInCalls) {
    for (int child = 0; child < 20; ++child) {
        int status = ForkAndWait([] {
            CREATESCROBJECT();
            ADDVARIABLE("FIRST", 2, "3");
            std::atomic<bool> second_done{false};
            std::atomic<bool> wrong{false};
            std::thread second([&] {
                CREATESCROBJECT();
                ADDVARIABLE("SECOND", 2, "5");
                for (int i = 0; i < 200; ++i) {
                    if (!EvaluatesTo("SECOND*2", "10")) wrong = true;
                }
                second_done = true;
            });
            while (!second_done) {
                if (!EvaluatesTo("FIRST*2", "6")) wrong = true;
            }
            second.join();
            return wrong ? 1 : 0;
        });
        EXPECT_EQ(status, 0) << "child " << child;
        if (status != 0) break;
    }
}

// The sole caller forks while a second thread's first call, which ends its
// reign, holds the lock's word and waits for the sole caller to be done: the
// child, where that thread does not exist, must still find the lock free.
// The ballast makes each fork long enough for the second thread to arrive
// while it runs.
TEST(ForkTest, TheSoleCallerForksAsASecondThreadArrives) {
    for (int child = 0; child < 8; ++child) {
        int status = ForkAndWait([] {
            std::vector<char> ballast(64 << 20, 1);
            EvaluatesTo("1+1", "2");
            EvaluatesTo("1+2", "3");
            // The second thread lives on until the fork is over, so that no
            // grandchild has a thread that ended and was never joined.
            std::atomic<int> stage{0};
            std::thread second([&] {
                while (stage < 1) {
                }
                EvaluatesTo("2*3", "6");
                while (stage < 2) {
                }
            });
            stage = 1;
            int grandchild = ForkAndWait([] { return EvaluatesTo("2+3", "5") ? 0 : 1; }, std::chrono::seconds(2));
            stage = 2;
            second.join();
            return grandchild == 0 && ballast.back() == 1 ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << "child " << child;
        if (status != 0) break;
    }
}

}  // namespace
}  // namespace rivevare
