// Threads under load: sixteen tasks, each with its own object, make
// interleaved calls of every kind and check after each one that they saw
// their own object only, while two more tasks keep creating and destroying
// objects in the one slot left.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <string>
#include <thread>
#include <vector>

#include "base/global_memory.h"
#include "base/heap.h"
#include "rivevare/rivevare.h"

namespace rivevare {
namespace {

// The test thread starts the workers, which each build an object in Setup, meet at a barrier, run
// their rounds and destroy the object; the churners start only after that barrier. Calls that use
// an object carry no index, so a worker lives on one thread from Setup to Teardown. Checks from
// all threads flow into one Findings, whose first failure stops the workers before their next
// round. The verdict and the live block counts are read after all joins.
constexpr int kWorkers = 16;
constexpr int kChurners = 2;
constexpr int kRounds = 1000;

std::string Text(const ShortText& text) { return std::string(text.chars, text.length); }

// The first thing a task saw that was not its own; empty while all is well.
class Findings {
public:
    void Expect(bool ok, const std::string& what) {
        // The exchange lets a single failing thread through, so first_ is written once without a
        // lock. Running threads ask only failed(); first() is read after the joins.
        if (ok || failed_.exchange(true)) return;
        first_ = what;
    }
    bool failed() const { return failed_; }
    const std::string& first() const { return first_; }

private:
    std::atomic<bool> failed_{false};
    std::string first_;
};

// One worker: keyword KWn with token 1000 + n, integer variable Vn, real
// variable Rn and label Ln, all with values only this task uses.
class Worker {
public:
    Worker(int n, Findings& findings)
        : n_(n), findings_(findings), keyword_("KW" + Letters(n)), integer_("V" + Letters(n)),
          real_("R" + Letters(n)), label_("L" + Letters(n)) {}

    void Setup() {
        index_ = CREATESCROBJECT();
        Expect(index_ >= 0 && index_ < 17, "creation");
        Expect(ADDKEYWORD(keyword_.c_str(), token()) == 0, "first keyword");
        Expect(ADDVARIABLE(integer_.c_str(), 2, "0") == 0, "integer variable");
        Expect(ADDVARIABLE(real_.c_str(), 3, "0.5") == 0, "real variable");
        Expect(ADDVARIABLE(label_.c_str(), 6, "here") == 0, "label");
    }

    void Round(int round) {
        // Differs for each worker and round, as rounds stay below 100000: worker 3 in round 7
        // stores 300007.
        int32_t value = n_ * 100000 + round;
        Expect(SETVARIABLE(integer_.c_str(), std::to_string(value).c_str()) == 2, "set integer");
        Expect(Value(integer_) == std::to_string(value), "integer read back");
        Expect(VARIABLECOUNT() == 3, "variable count");
        // Each round adds one keyword until every eighth empties the table: round 0 sees 1, round
        // 7 sees 8, round 8 sees 1 again.
        Expect(KEYWORDCOUNT() == 1 + round % 8, "keyword count");
        Expect(GETKEYWORDTOKEN(keyword_.c_str()) == token(), "keyword token");
        Expect(Keyword(1) == keyword_, "keyword name");

        std::string line = keyword_ + " " + integer_ + " = " + label_ + "(" + real_ + ")";
        // For worker 3 the line is KWDA VDA = LDA(RDA): 1003 for the keyword, -5 for either
        // variable, 22 for the equals sign, -6 for the label, 13 and 14 for the parentheses, -1 at
        // the end. pos carries the place from call to call.
        const int16_t expected[] = {token(), -5, 22, -6, 13, -5, 14, -1};
        int16_t pos = 0;
        for (int16_t code : expected) {
            ShortText text;
            int16_t got = 0;
            NEXTTOKEN(&text, &pos, line.c_str(), &got);
            Expect(got == code, "token of " + line);
        }

        ShortText result;
        int16_t code = -2;
        // Doubling and taking value away again leaves value plus the real variable's 0.5: 300007
        // gives 300007.5.
        std::string expression = integer_ + " * 2 + ABS(" + real_ + ") - " + std::to_string(value);
        EVALEXPRESSION(&result, expression.c_str(), &code);
        Expect(code == 0 && Text(result) == std::to_string(value) + ".5", "evaluation of " + expression);
        int16_t tested = 0;
        Expect(TESTNUMEXPR(integer_.c_str(), "=", std::to_string(value).c_str(), &tested) == -1 && tested == -1,
               "test of " + integer_);

        // Names of another worker's object are unknown here.
        std::string other = Letters((n_ + 1 + round % (kWorkers - 1)) % kWorkers);
        // The offset added to n_ runs from 1 to 15, so other is never this worker: worker 3 in
        // round 14 gets (3 + 1 + 14) % 16 = 2.
        Expect(GETKEYWORDTOKEN(("KW" + other).c_str()) == -1, "another task's keyword");
        int16_t type = 0;
        Value("V" + other, &type);
        Expect(type == -1, "another task's variable");

        // Grow and empty the keyword table now and then.
        if (round % 8 == 7) {
            ZAPKEYWORDS();
            // The zap drops the worker's own keyword too; it must return at place 0 for the next
            // round's count and lookup.
            Expect(ADDKEYWORD(keyword_.c_str(), token()) == 0, "keyword after zap");
        } else {
            std::string extra = keyword_ + "X" + std::to_string(round % 8);
            Expect(ADDKEYWORD(extra.c_str(), 2000) == round % 8 + 1, "extra keyword");
        }
    }

    void Teardown() { DESTROYSCROBJECT(index_); }

private:
    // The first letter is n % 26, the second n / 26: 0 gives AA, 3 gives DA.
    static std::string Letters(int n) { return std::string(1, static_cast<char>('A' + n % 26)) + static_cast<char>('A' + n / 26); }
    int16_t token() const { return static_cast<int16_t>(1000 + n_); }
    void Expect(bool ok, const std::string& what) { findings_.Expect(ok, "worker " + std::to_string(n_) + ": " + what); }

    static std::string Value(const std::string& name, int16_t* type = nullptr) {
        ShortText value;
        int16_t found = 0;
        GETVARIABLE(&value, name.c_str(), &found);
        if (type != nullptr) *type = found;
        return Text(value);
    }
    static std::string Keyword(int16_t n) {
        ShortText name;
        GETKEYWORD(&name, n);
        return Text(name);
    }

    int n_;
    Findings& findings_;
    std::string keyword_, integer_, real_, label_;
    int16_t index_ = -1;
};

// Creates an object in the free slot when it can, uses it, destroys it.
void Churn(int n, const std::atomic<bool>& stop, Findings& findings) {
    std::string name = "C" + std::to_string(n);
    while (!stop) {
        int16_t index = CREATESCROBJECT();
        // Two churners share one free slot, so a negative index is normal while the other holds
        // it, and no finding.
        if (index < 0) {
            std::this_thread::yield();
            continue;
        }
        // The counts come first: a new object must start empty, whatever was in the slot before.
        bool ok = KEYWORDCOUNT() == 0 && VARIABLECOUNT() == 0 && ADDKEYWORD(name.c_str(), 500) == 0 &&
                  ADDVARIABLE(name.c_str(), 2, "7") == 0 && GETKEYWORDTOKEN(name.c_str()) == 500 &&
                  VARIABLECOUNT() == 1;
        ShortText result;
        int16_t code = 0;
        EVALEXPRESSION(&result, (name + "*6").c_str(), &code);
        ok = ok && code == 0 && Text(result) == "42";
        findings.Expect(ok, "churner " + std::to_string(n) + " in slot " + std::to_string(index));
        DESTROYSCROBJECT(index);
    }
}

TEST(StressTest, SixteenTasksSeeOnlyTheirOwnObjectsWhileOthersComeAndGo) {
    size_t heap_blocks = base::HeapLiveBlocks();
    size_t global_blocks = base::GlobalLiveBlocks();
    Findings findings;
    std::barrier start(kWorkers + 1);
    std::atomic<bool> stop{false};

    std::vector<std::thread> workers;
    for (int n = 0; n < kWorkers; ++n) {
        workers.emplace_back([n, &findings, &start] {
            Worker worker(n, findings);
            worker.Setup();
            // A failed check does not leave Setup early, so the worker still arrives and the
            // barrier opens.
            start.arrive_and_wait();
            for (int round = 0; round < kRounds && !findings.failed(); ++round) worker.Round(round);
            worker.Teardown();
        });
    }
    start.arrive_and_wait();  // every worker holds its slot: one is left
    std::vector<std::thread> churners;
    for (int n = 0; n < kChurners; ++n) churners.emplace_back(Churn, n, std::cref(stop), std::ref(findings));
    for (auto& worker : workers) worker.join();
    // Set only after the workers are joined, so objects come and go through all their rounds. A
    // churner looks at it between objects, never while holding one.
    stop = true;
    for (auto& churner : churners) churner.join();

    EXPECT_FALSE(findings.failed()) << findings.first();
    EXPECT_EQ(base::HeapLiveBlocks(), heap_blocks);
    EXPECT_EQ(base::GlobalLiveBlocks(), global_blocks);
}

}  // namespace
}  // namespace rivevare
