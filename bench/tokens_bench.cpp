// The tokenizer over a 200-line script with 100 keywords and 100 variables,
// next to the plain class-table split of the same text, and the ratio of the
// two per token, beside the library lock alone, the shortest call of the
// doors, a call at the end of a line (the floor of a NEXTTOKEN call) and one
// atomic step alone;
// and the cost of a token and of a variable read with 10 and with 5,000
// integer variables.  Unless told otherwise each benchmark runs
// 9 times for 0.1 s, interleaved with the others; the ratio is of the medians.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "base/library_lock.h"
#include "rivevare/rivevare.h"
#include "support/basic_script.h"
#include "support/median_reporter.h"

namespace {

using rivevare::bench::BasicScript;
using rivevare::bench::Bytes;

const std::vector<std::string>& Script() {
    static const std::vector<std::string> lines = BasicScript(200);
    return lines;
}

// The script's own words as keywords and variables, the rest made up to 100
// each; integer variables beyond that fill the symbol store.
void DefineLanguage(int integer_variables) {
    // A fresh object every time: integer variables of an earlier benchmark
    // would stay in the store of the same object created again.
    static int16_t object = -1;
    DESTROYSCROBJECT(object);
    object = CREATESCROBJECT();
    const char* keywords[] = {"LET", "IF", "THEN", "GOTO", "PRINT", "FOR", "TO", "STEP", "NEXT",
                              "GOSUB", "REM", "DIM", "INPUT", "AND", "ELSE", "WHILE", "NOT",
                              "WEND", "ON", "OPEN", "AS", "RETURN", "LINE"};
    int16_t token = 100;
    for (const char* keyword : keywords) ADDKEYWORD(keyword, token++);
    while (token < 200) ADDKEYWORD(("KW" + std::to_string(token)).c_str(), token), ++token;
    const char* variables[] = {"TOTAL", "PRICE", "TAX", "COUNT", "LIMIT", "I", "X", "A", "B",
                               "C", "W", "Y", "Z", "ANGLE", "DY", "DX", "CHOICE", "FLAGS",
                               "MASK", "T", "V", "K", "PHASE"};
    int defined = 0;
    for (const char* variable : variables) ADDVARIABLE(variable, 3, "1.5"), ++defined;
    for (; defined < 100; ++defined) ADDVARIABLE(("TV" + std::to_string(defined)).c_str(), 0, "");
    for (int i = 0; i < integer_variables; ++i) ADDVARIABLE(("IV" + std::to_string(i)).c_str(), 2, "7");
}

std::int64_t TokenizeScript() {
    std::int64_t tokens = 0;
    ShortText text;
    for (const std::string& line : Script()) {
        int16_t pos = 0;
        int16_t code = 0;
        for (;;) {
            NEXTTOKEN(&text, &pos, line.c_str(), &code);
            if (code == NT_PAST_EOF) break;
            ++tokens;
        }
    }
    return tokens;
}

// The script's tokens as NEXTTOKEN counts them (a quoted string is one).
std::int64_t ScriptTokens() {
    static const std::int64_t tokens = [] {
        DefineLanguage(0);
        return TokenizeScript();
    }();
    return tokens;
}

// bytes_per_second in G/s reads as bytes per nanosecond; per_token is the
// time of the script divided by its NEXTTOKEN tokens, shown with its SI
// prefix (n for nanoseconds).
void ReportScript(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Bytes(Script()));
    state.counters["per_token"] =
        benchmark::Counter(static_cast<double>(ScriptTokens()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_NextTokenScript(benchmark::State& state) {
    DefineLanguage(0);
    for (auto _ : state) benchmark::DoNotOptimize(TokenizeScript());
    ReportScript(state);
}
BENCHMARK(BM_NextTokenScript);

// The split finds more words than NEXTTOKEN finds tokens (a quoted string is
// several), but its per_token counts NEXTTOKEN's tokens too: the same script
// for the same count, so that the two per_token figures compare directly.
void BM_ClassTableSplitScript(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rivevare::bench::TableSplit(Script()));
    ReportScript(state);
}
BENCHMARK(BM_ClassTableSplitScript);

// The library lock taken and released once per token of the script: what
// every call costs before it does anything, the floor under NEXTTOKEN.  One
// thread alone calls in this process, so the lock is the sole caller's,
// without an atomic step.
void BM_LockAloneScript(benchmark::State& state) {
    std::int64_t tokens = ScriptTokens();
    for (auto _ : state) {
        for (std::int64_t i = 0; i < tokens; ++i) {
            rivevare::base::LibraryLock lock;
            benchmark::ClobberMemory();
        }
    }
    ReportScript(state);
}
BENCHMARK(BM_LockAloneScript);

// The shortest exported call that selects the caller's object, once per
// token of the script: the lock, the selection and a count read, the floor
// of any call of the library's doors.
void BM_DoorAloneScript(benchmark::State& state) {
    DefineLanguage(0);
    std::int64_t tokens = ScriptTokens();
    for (auto _ : state) {
        for (std::int64_t i = 0; i < tokens; ++i) benchmark::DoNotOptimize(KEYWORDCOUNT());
    }
    ReportScript(state);
}
BENCHMARK(BM_DoorAloneScript);

// NEXTTOKEN at the end of the script's lines, once per token of the script:
// the lock, the selection and the measuring of the line, with no word to
// take, the floor of a call that finds one.
void BM_LineEndScript(benchmark::State& state) {
    DefineLanguage(0);
    std::int64_t tokens = ScriptTokens();
    const std::vector<std::string>& lines = Script();
    ShortText text;
    int16_t code = 0;
    for (auto _ : state) {
        std::size_t line = 0;
        for (std::int64_t i = 0; i < tokens; ++i) {
            int16_t pos = static_cast<int16_t>(lines[line].size());
            NEXTTOKEN(&text, &pos, lines[line].c_str(), &code);
            benchmark::DoNotOptimize(code);
            if (++line == lines.size()) line = 0;
        }
    }
    ReportScript(state);
}
BENCHMARK(BM_LineEndScript);

// One atomic read-modify-write per token of the script, the one an
// uncontended lock and unlock cost together once several threads call: the
// floor of a call under a lock that threads share, set against the split.
void BM_OneAtomicScript(benchmark::State& state) {
    std::int64_t tokens = ScriptTokens();
    std::atomic<std::uint32_t> word{0};
    for (auto _ : state) {
        for (std::int64_t i = 0; i < tokens; ++i) {
            word.fetch_add(1, std::memory_order_acq_rel);
            benchmark::ClobberMemory();
        }
    }
    ReportScript(state);
}
BENCHMARK(BM_OneAtomicScript);

// One token that is an integer variable, with n variables in the store.
void BM_NextTokenVariable(benchmark::State& state) {
    DefineLanguage(static_cast<int>(state.range(0)));
    ShortText text;
    int16_t code = 0;
    for (auto _ : state) {
        int16_t pos = 0;
        NEXTTOKEN(&text, &pos, "IV7", &code);
        benchmark::DoNotOptimize(code);
    }
}
BENCHMARK(BM_NextTokenVariable)->Arg(10)->Arg(5000);

void BM_GetVariable(benchmark::State& state) {
    DefineLanguage(static_cast<int>(state.range(0)));
    ShortText text;
    int16_t type = 0;
    for (auto _ : state) {
        GETVARIABLE(&text, "IV7", &type);
        benchmark::DoNotOptimize(type);
    }
}
BENCHMARK(BM_GetVariable)->Arg(10)->Arg(5000);

// The aim: NEXTTOKEN at most 3x the class-table split per token.
constexpr double kTokenAim = 3;

}  // namespace

int main(int argc, char** argv) {
    rivevare::bench::MedianReporter reporter;
    if (!rivevare::bench::RunInterleaved(argc, argv, 9, 0.1, reporter)) return 1;
    double tokenizer = reporter.Ns("BM_NextTokenScript");
    double split = reporter.Ns("BM_ClassTableSplitScript");
    double lock = reporter.Ns("BM_LockAloneScript");
    double atomic = reporter.Ns("BM_OneAtomicScript");
    double line_end = reporter.Ns("BM_LineEndScript");
    double door = reporter.Ns("BM_DoorAloneScript");
    if (tokenizer > 0 && split > 0) {
        double tokens = static_cast<double>(ScriptTokens());
        std::printf("\nper token of the script (%.0f tokens): NEXTTOKEN %.2f ns, class-table split %.2f ns; "
                    "NEXTTOKEN / split %.1fx (at most %.0fx: %s)\n",
                    tokens, tokenizer / tokens, split / tokens, tokenizer / split, kTokenAim,
                    tokenizer / split <= kTokenAim ? "yes" : "no");
        std::printf("the library lock alone %.2f ns per token (%.1fx the split); NEXTTOKEN less the lock %.2f ns "
                    "(%.1fx the split)\n",
                    lock / tokens, lock / split, (tokenizer - lock) / tokens, (tokenizer - lock) / split);
        if (door > 0) {
            std::printf("the door alone (KEYWORDCOUNT) %.2f ns per token (%.1fx the split); the door and the split "
                        "together %.1fx the split\n",
                        door / tokens, door / split, (door + split) / split);
        }
        if (line_end > 0) {
            std::printf("NEXTTOKEN at a line's end %.2f ns per token (%.1fx the split); NEXTTOKEN less that %.2f ns "
                        "(%.1fx the split)\n",
                        line_end / tokens, line_end / split, (tokenizer - line_end) / tokens,
                        (tokenizer - line_end) / split);
        }
        if (atomic > 0) {
            std::printf("one atomic read-modify-write alone %.2f ns per token (%.1fx the split)\n", atomic / tokens,
                        atomic / split);
        }
    }
    benchmark::Shutdown();
    return 0;
}
