// Reading and writing numbers, next to the standard library's conversions of
// double in the same run: TextToReal against std::from_chars, and
// RealToDisplayText against std::to_chars with 8 fixed decimals.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string_view>
#include <vector>

#include "text/number_text.h"

namespace {

using rivevare::Real6;

// Short texts as scripts mostly write them, and long ones with many digits,
// exponents or a significand beyond 64 bits.
const std::vector<std::string_view> kShortTexts = {
    "0", "42", "3.5", "-7", "0.25", "100", "1e3", "-2.5", "12.75", "0.1", "255", "-0.5",
};
const std::vector<std::string_view> kLongTexts = {
    "3.14159265358979",     "1234.56789012345",      "-0.000123456789012",  "98765432109.876",
    "2.718281828459045e10", "6.02214076e23",         "1.602176634e-19",     "0.333333333333",
    "-4.669201609102990e-3", "12345678901234567890.5", "1.7e38",              "2.9387358770557e-39",
};

std::vector<std::string_view> Texts(int set) {
    if (set == 0) return kShortTexts;
    if (set == 1) return kLongTexts;
    std::vector<std::string_view> mixed;
    for (std::size_t i = 0; i < kShortTexts.size(); ++i) {
        mixed.push_back(kShortTexts[i]);
        mixed.push_back(kLongTexts[i]);
    }
    return mixed;
}

const char* SetName(int set) { return set == 0 ? "short" : set == 1 ? "long" : "mixed"; }

void PerNumber(benchmark::State& state, std::size_t count) {
    // Seconds per number, shown with its SI prefix (n for nanoseconds).
    state.counters["per_number"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(SetName(static_cast<int>(state.range(0))));
}

void BM_TextToReal(benchmark::State& state) {
    std::vector<std::string_view> texts = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (std::string_view text : texts) {
            Real6 value;
            benchmark::DoNotOptimize(rivevare::TextToReal(text, value));
            benchmark::DoNotOptimize(value);
        }
    }
    PerNumber(state, texts.size());
}

void BM_FromCharsDouble(benchmark::State& state) {
    std::vector<std::string_view> texts = Texts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (std::string_view text : texts) {
            double value;
            benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    PerNumber(state, texts.size());
}

void BM_RealToDisplayText(benchmark::State& state) {
    std::vector<Real6> values;
    for (std::string_view text : Texts(static_cast<int>(state.range(0)))) {
        Real6 value;
        rivevare::TextToReal(text, value);
        values.push_back(value);
    }
    ShortText text;
    for (auto _ : state) {
        for (Real6 value : values) {
            rivevare::RealToDisplayText(value, text);
            benchmark::DoNotOptimize(text);
        }
    }
    PerNumber(state, values.size());
}

void BM_ToCharsDoubleFixed8(benchmark::State& state) {
    std::vector<double> values;
    for (std::string_view text : Texts(static_cast<int>(state.range(0)))) {
        double value;
        std::from_chars(text.data(), text.data() + text.size(), value);
        values.push_back(value);
    }
    char buffer[400];
    for (auto _ : state) {
        for (double value : values) {
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 8));
            benchmark::DoNotOptimize(buffer);
        }
    }
    PerNumber(state, values.size());
}

BENCHMARK(BM_TextToReal)->DenseRange(0, 2);
BENCHMARK(BM_FromCharsDouble)->DenseRange(0, 2);
BENCHMARK(BM_RealToDisplayText)->DenseRange(0, 2);
BENCHMARK(BM_ToCharsDoubleFixed8)->DenseRange(0, 2);

}  // namespace
