// The word scanner in token mode over a BASIC-like script, next to a plain
// split of the same text by a 256-entry class table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "objects/lifecycle.h"
#include "objects/script_database.h"
#include "state/object_state.h"
#include "support/basic_script.h"
#include "words/scanner.h"

namespace {

using namespace rivevare;

const std::vector<std::string>& Script() {
    static const std::vector<std::string> lines = bench::BasicScript(100);
    return lines;
}

// bytes_per_second in G/s reads as bytes per nanosecond.
void ReportBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bench::Bytes(Script()));
}

void BM_ScanWordTokenMode(benchmark::State& state) {
    objects::EnsureStarted();
    std::string_view delimiters = objects::LoadedState().Delimiters;
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& line : Script()) {
            std::int16_t pos = 0;
            for (;;) {
                std::string_view word = words::ScanWord(objects::LoadedScript(), pos, line, delimiters, true);
                if (pos == -1) break;
                total += word.size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
    ReportBytes(state);
}
BENCHMARK(BM_ScanWordTokenMode);

void BM_ClassTableSplit(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bench::TableSplit(Script()));
    ReportBytes(state);
}
BENCHMARK(BM_ClassTableSplit);

}  // namespace
