// The word scanner in token mode over a BASIC-like script, next to a plain
// split of the same text by a 256-entry class table: the floor that a
// scanner over a fixed class table could reach.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/lifecycle.h"
#include "frame/object_state.h"
#include "text/scanner.h"

namespace {

using namespace rivevare;

// 100 numbered lines from 20 statement shapes.
const std::vector<std::string>& Script() {
    static const std::vector<std::string> lines = [] {
        const std::array<std::string_view, 20> statements = {
            "LET TOTAL = TOTAL + PRICE * (1 + TAX / 100)",
            "IF COUNT >= LIMIT THEN GOTO 900",
            "PRINT \"TOTAL:\"; TOTAL, \"AVERAGE:\"; TOTAL / COUNT",
            "FOR I = 1 TO 100 STEP 2",
            "NEXT I",
            "GOSUB 5000: REM compute the checksum",
            "DIM TABLE[64], NAMES$[16]",
            "LET X = SQRT(A * A + B * B) - ABS(C)",
            "INPUT \"WIDTH\"; W",
            "IF (X < 0) AND (Y <> 0) THEN LET Z = -X / Y ELSE LET Z = 0",
            "LET NAME$ = LEFT$(FIRST$, 1) + \". \" + LAST$",
            "WHILE NOT EOF(1): LINE INPUT #1, L$: WEND",
            "LET ANGLE = ARCTAN(DY / DX) * 180 / PI",
            "ON CHOICE GOTO 100, 200, 300, 400",
            "LET FLAGS = FLAGS & 255 # MASK",
            "REM ---- main loop ----",
            "LET T = T + 0.125: IF T > 1.5 THEN T = 0",
            "OPEN \"DATA.TXT\" FOR INPUT AS #1",
            "LET V = EXP(-K * T) * COS(W * T + PHASE)",
            "RETURN",
        };
        std::vector<std::string> numbered;
        for (int i = 0; i < 100; ++i) {
            numbered.push_back(std::to_string((i + 1) * 10) + " " + std::string(statements[i % statements.size()]));
        }
        return numbered;
    }();
    return lines;
}

std::int64_t ScriptBytes() {
    std::int64_t bytes = 0;
    for (const std::string& line : Script()) bytes += static_cast<std::int64_t>(line.size());
    return bytes;
}

// bytes_per_second in G/s reads as bytes per nanosecond.
void ReportBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * ScriptBytes());
}

void BM_ScanWordTokenMode(benchmark::State& state) {
    frame::EnsureStarted();
    std::string_view delimiters = Working().Delimiters;
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& line : Script()) {
            std::int16_t pos = 0;
            for (;;) {
                std::string_view word = text::ScanWord(pos, line, delimiters, true);
                if (pos == -1) break;
                total += word.size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
    ReportBytes(state);
}
BENCHMARK(BM_ScanWordTokenMode);

// 0: word character, 1: delimiter (codes 1 to 32), 2: operator.
std::array<std::uint8_t, 256> ClassTable() {
    std::array<std::uint8_t, 256> classes{};
    for (int code = 1; code <= 32; ++code) classes[code] = 1;
    for (char c : kDefaultOperators) classes[static_cast<unsigned char>(c)] = 2;
    return classes;
}

void BM_ClassTableSplit(benchmark::State& state) {
    const std::array<std::uint8_t, 256> classes = ClassTable();
    auto class_of = [&classes](char c) { return classes[static_cast<unsigned char>(c)]; };
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& line : Script()) {
            std::size_t i = 0;
            std::size_t end = line.size();
            for (;;) {
                while (i < end && class_of(line[i]) == 1) ++i;
                if (i == end) break;
                std::size_t start = i++;
                if (class_of(line[start]) == 0) {
                    while (i < end && class_of(line[i]) == 0) ++i;
                }
                std::string_view word(line.data() + start, i - start);
                benchmark::DoNotOptimize(word.data());
                total += word.size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
    ReportBytes(state);
}
BENCHMARK(BM_ClassTableSplit);

}  // namespace
