// Reading and writing numbers, next to the standard library's conversions of
// double in the same run: TextToReal against std::from_chars, and
// RealToDisplayText against std::to_chars with 8 fixed decimals.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string_view>
#include <vector>

#include "real/number_text.h"

namespace {

using rivevare::real::Real6;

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

// Converts every item of the state's set, and reports the time per item.
template <typename Item, typename Convert>
void Run(benchmark::State& state, const std::vector<Item>& items, Convert convert) {
    for (auto _ : state) {
        for (const Item& item : items) convert(item);
    }
    // Seconds per number, shown with its SI prefix (n for nanoseconds).
    state.counters["per_number"] = benchmark::Counter(
        static_cast<double>(items.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(SetName(static_cast<int>(state.range(0))));
}

// The state's texts, read beforehand by read.
template <typename Value, typename Read>
std::vector<Value> Values(benchmark::State& state, Read read) {
    std::vector<Value> values;
    for (std::string_view text : Texts(static_cast<int>(state.range(0)))) values.push_back(read(text));
    return values;
}

Real6 ReadReal(std::string_view text) {
    Real6 value;
    rivevare::real::TextToReal(text, value);
    return value;
}

double ReadDouble(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void BM_TextToReal(benchmark::State& state) {
    Run(state, Texts(static_cast<int>(state.range(0))), [](std::string_view text) {
        Real6 value;
        benchmark::DoNotOptimize(rivevare::real::TextToReal(text, value));
        benchmark::DoNotOptimize(value);
    });
}

void BM_FromCharsDouble(benchmark::State& state) {
    Run(state, Texts(static_cast<int>(state.range(0))), [](std::string_view text) {
        double value;
        benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
        benchmark::DoNotOptimize(value);
    });
}

void BM_RealToDisplayText(benchmark::State& state) {
    ShortText text;
    Run(state, Values<Real6>(state, ReadReal), [&text](Real6 value) {
        rivevare::real::RealToDisplayText(value, text);
        benchmark::DoNotOptimize(text);
    });
}

void BM_ToCharsDoubleFixed8(benchmark::State& state) {
    char buffer[400];
    Run(state, Values<double>(state, ReadDouble), [&buffer](double value) {
        benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 8));
        benchmark::DoNotOptimize(buffer);
    });
}

BENCHMARK(BM_TextToReal)->DenseRange(0, 2);
BENCHMARK(BM_FromCharsDouble)->DenseRange(0, 2);
BENCHMARK(BM_RealToDisplayText)->DenseRange(0, 2);
BENCHMARK(BM_ToCharsDoubleFixed8)->DenseRange(0, 2);

}  // namespace
