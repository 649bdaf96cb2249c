// A BASIC-like script for the benchmarks, and the plain word split by a
// 256-entry class table that the scanner and the tokenizer are measured
// against: the floor that a scanner over a fixed class table could reach.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "state/object_state.h"

namespace rivevare::bench {

// count numbered lines from 20 statement shapes.
inline std::vector<std::string> BasicScript(int count) {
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
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back(std::to_string((i + 1) * 10) + " " +
                        std::string(statements[static_cast<std::size_t>(i) % statements.size()]));
    }
    return lines;
}

inline std::int64_t Bytes(const std::vector<std::string>& lines) {
    std::int64_t bytes = 0;
    for (const std::string& line : lines) bytes += static_cast<std::int64_t>(line.size());
    return bytes;
}

// The words of every line, split at the token delimiters with each operator
// character a word of its own; gives the characters of all words.
inline std::size_t TableSplit(const std::vector<std::string>& lines) {
    // 0: word character, 1: delimiter (codes 1 to 32), 2: operator.
    static const std::array<std::uint8_t, 256> classes = [] {
        std::array<std::uint8_t, 256> table{};
        for (int code = 1; code <= 32; ++code) table[code] = 1;
        for (char c : state::kDefaultOperators) table[static_cast<unsigned char>(c)] = 2;
        return table;
    }();
    auto class_of = [](char c) { return classes[static_cast<unsigned char>(c)]; };
    std::size_t total = 0;
    for (const std::string& line : lines) {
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
    return total;
}

}  // namespace rivevare::bench
