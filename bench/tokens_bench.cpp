// The tokenizer over a 200-line script with 100 keywords and 100 variables,
// next to the plain class-table split of the same text; and the cost of a
// token and of a variable read with 10 and with 5,000 integer variables.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "rivevare/rivevare.h"
#include "support/basic_script.h"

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
    CREATESCROBJECT();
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

// bytes_per_second in G/s reads as bytes per nanosecond; per_token is the
// time of one NEXTTOKEN.
void BM_NextTokenScript(benchmark::State& state) {
    DefineLanguage(0);
    std::int64_t tokens = 0;
    for (auto _ : state) tokens = TokenizeScript();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Bytes(Script()));
    // Seconds per token, shown with its SI prefix (n for nanoseconds).
    state.counters["per_token"] =
        benchmark::Counter(static_cast<double>(tokens),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NextTokenScript);

void BM_ClassTableSplitScript(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(rivevare::bench::TableSplit(Script()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Bytes(Script()));
}
BENCHMARK(BM_ClassTableSplitScript);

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

}  // namespace
