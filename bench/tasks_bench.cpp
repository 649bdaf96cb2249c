// Many tasks, each with its own script object.  A call from another task
// than the last makes that task's object the loaded one; it should cost next
// to nothing beside a copy of two whole states, and the lock under which
// every call runs should let many threads through without collapsing.
//
//  - BM_LineOneTask: the tokens of one line, on one thread: the work unit.
//  - BM_LinesInTurns: two threads taking strict turns, each with its own
//    object, a line each per turn; BM_TurnsAlone: the same turns with no
//    library call, the cost of handing the turn over.  The switch overhead
//    of a turn is LinesInTurns - TurnsAlone - 2 x LineOneTask, to be set
//    against BM_CopyTwoStates, a copy of two 42,509-byte states.
//  - BM_LinesWithSelect: one thread with no object of its own selects
//    another task's object before each line, a new one each time or always
//    the same one: NEXTTOKEN right after a switch against NEXTTOKEN without
//    one, with no thread handover at all.
//  - BM_LinesOwnObjects/threads:N: N threads each tokenizing with its own
//    object; items_per_second is the throughput of all of them together.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "rivevare/rivevare.h"
#include "support/task_thread.h"

namespace {

using rivevare::testing::TaskThread;

constexpr const char* kLine = "LET TOTAL = PRICE * (1 + TAX) / COUNT : PRINT TOTAL, \"done\"";
constexpr std::size_t kStateBytes = 42509;

void DefineLanguage() {
    CREATESCROBJECT();
    ADDKEYWORD("LET", 100);
    ADDKEYWORD("PRINT", 101);
    ADDVARIABLE("TOTAL", 3, "0");
    ADDVARIABLE("PRICE", 3, "9.5");
    ADDVARIABLE("TAX", 3, "0.2");
    ADDVARIABLE("COUNT", 2, "3");
}

// The tokens of kLine, on the caller's object (or the loaded one).
std::int64_t TokenizeLine() {
    ShortText text;
    int16_t pos = 0;
    int16_t code = 0;
    std::int64_t tokens = 0;
    for (;;) {
        NEXTTOKEN(&text, &pos, kLine, &code);
        if (code == NT_PAST_EOF) return tokens;
        ++tokens;
    }
}

void DestroyOwnObject() {
    for (int16_t slot = 0; slot < 17; ++slot) {
        ScrObjectSlot record;
        if (PEEKSCRIPTDATABASE(slot, &record) == slot && record.InUse != 0 &&
            record.Task == static_cast<uint16_t>(GETCURRENTSCRHANDLE())) {
            DESTROYSCROBJECT(slot);
            return;
        }
    }
}

void BM_LineOneTask(benchmark::State& state) {
    DefineLanguage();
    for (auto _ : state) benchmark::DoNotOptimize(TokenizeLine());
    DestroyOwnObject();
}
BENCHMARK(BM_LineOneTask);

// Two threads hand a turn to each other through one atomic word; the
// partner runs work on its turns until told to stop.
class Partner {
public:
    template <typename Work>
    explicit Partner(Work work) : thread_([this, work] {
        work(true);
        ready_.store(true, std::memory_order_release);
        for (;;) {
            int turn;
            while ((turn = turn_.load(std::memory_order_acquire)) == kMine) {}
            if (turn == kStop) return;
            work(false);
            turn_.store(kMine, std::memory_order_release);
        }
    }) {
        while (!ready_.load(std::memory_order_acquire)) {}
    }
    ~Partner() {
        turn_.store(kStop, std::memory_order_release);
        thread_.join();
    }

    // Gives the partner its turn and waits until it hands the turn back.
    void TakeTurn() {
        turn_.store(kTheirs, std::memory_order_release);
        while (turn_.load(std::memory_order_acquire) != kMine) {}
    }

private:
    static constexpr int kMine = 0;
    static constexpr int kTheirs = 1;
    static constexpr int kStop = 2;
    std::atomic<int> turn_{kMine};
    std::atomic<bool> ready_{false};
    std::thread thread_;
};

void BM_LinesInTurns(benchmark::State& state) {
    DefineLanguage();
    {
        Partner partner([](bool first) {
            if (first) {
                DefineLanguage();
            } else {
                benchmark::DoNotOptimize(TokenizeLine());
            }
        });
        for (auto _ : state) {
            benchmark::DoNotOptimize(TokenizeLine());
            partner.TakeTurn();
        }
        // The partner's object goes with the library's unload at exit.
    }
    DestroyOwnObject();
}
BENCHMARK(BM_LinesInTurns);

void BM_TurnsAlone(benchmark::State& state) {
    Partner partner([](bool) {});
    for (auto _ : state) partner.TakeTurn();
}
BENCHMARK(BM_TurnsAlone);

void BM_CopyTwoStates(benchmark::State& state) {
    std::vector<unsigned char> working(kStateBytes, 1);
    std::vector<unsigned char> saved_out(kStateBytes, 2);
    std::vector<unsigned char> saved_in(kStateBytes, 3);
    for (auto _ : state) {
        std::memcpy(saved_out.data(), working.data(), kStateBytes);
        std::memcpy(working.data(), saved_in.data(), kStateBytes);
        benchmark::DoNotOptimize(working.data());
        benchmark::DoNotOptimize(saved_out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyTwoStates);

// Two objects of two idle tasks, worked on by a thread without one.
struct TwoObjects {
    TaskThread first;
    TaskThread second;
    uint16_t first_task = first.Run([] {
        DefineLanguage();
        return static_cast<uint16_t>(GETCURRENTSCRHANDLE());
    });
    uint16_t second_task = second.Run([] {
        DefineLanguage();
        return static_cast<uint16_t>(GETCURRENTSCRHANDLE());
    });
    ~TwoObjects() {
        first.Run(DestroyOwnObject);
        second.Run(DestroyOwnObject);
    }
};

// Before each of two lines the thread selects an object: the other one each
// time, or always the same one.
void BM_LinesWithSelect(benchmark::State& state, bool switching) {
    TwoObjects objects;
    uint16_t second = switching ? objects.second_task : objects.first_task;
    for (auto _ : state) {
        SELECTSCROBJECT(objects.first_task);
        benchmark::DoNotOptimize(TokenizeLine());
        SELECTSCROBJECT(second);
        benchmark::DoNotOptimize(TokenizeLine());
    }
}
BENCHMARK_CAPTURE(BM_LinesWithSelect, after_a_switch, true);
BENCHMARK_CAPTURE(BM_LinesWithSelect, without_a_switch, false);

void BM_LinesOwnObjects(benchmark::State& state) {
    DefineLanguage();
    for (auto _ : state) benchmark::DoNotOptimize(TokenizeLine());
    state.SetItemsProcessed(state.iterations());
    DestroyOwnObject();
}
BENCHMARK(BM_LinesOwnObjects)->Threads(1)->Threads(2)->Threads(4)->Threads(16)->UseRealTime();

}  // namespace
