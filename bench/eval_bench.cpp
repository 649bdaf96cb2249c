// EVALEXPRESSION on a fixed set of expressions, next to muparser and fparser
// parsing and evaluating the same texts from scratch (each peer's figure
// includes formatting its double with 8 fixed decimals).  After the runs a
// side-by-side table of ns per call and the geometric mean of the ratios.
// On a shared machine single runs vary widely, so unless told otherwise each
// benchmark runs 9 times, interleaved with the others, and the table shows
// the medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "rivevare/rivevare.h"

#ifdef RIVEVARE_BENCH_MUPARSER
#include <muParser.h>
#endif
#ifdef RIVEVARE_BENCH_FPARSER
#include <fparser.hh>
#endif

namespace {

// One expression in each dialect: the library's, muparser's and fparser's
// (lower-case names, "^2" for SQR, "_pi" or "pi", "ln" or "log").
struct Expression {
    const char* label;
    const char* own;
    const char* muparser;
    const char* fparser;
};

const Expression kExpressions[] = {
    {"sum", "1+2", "1+2", "1+2"},
    {"product", "2.5*4-1", "2.5*4-1", "2.5*4-1"},
    {"signed", "-(3+4)*2/7", "-(3+4)*2/7", "-(3+4)*2/7"},
    {"decimals", "123456.789*0.001+987.654321/3.21", "123456.789*0.001+987.654321/3.21",
     "123456.789*0.001+987.654321/3.21"},
    {"variables", "X*2+Y", "X*2+Y", "X*2+Y"},
    {"abs_sqrt", "SQRT(16)+ABS(-3)", "sqrt(16)+abs(-3)", "sqrt(16)+abs(-3)"},
    {"trig", "SIN(PI/6)+COS(PI/3)", "sin(_pi/6)+cos(_pi/3)", "sin(pi/6)+cos(pi/3)"},
    {"exp_ln", "EXP(LN(10))*SQR(3)", "exp(ln(10))*(3)^2", "exp(log(10))*(3)^2"},
    {"arctan", "ARCTAN(1)*4-PI", "atan(1)*4-_pi", "atan(1)*4-pi"},
    {"nested", "((X+1)*(Y-2)+SQRT(ABS(X*Y)))/3", "((X+1)*(Y-2)+sqrt(abs(X*Y)))/3",
     "((X+1)*(Y-2)+sqrt(abs(X*Y)))/3"},
    {"spaced", "  ( 1.5 + 2.25 ) * ( 3.75 - 0.5 ) / 1.25  ", "  ( 1.5 + 2.25 ) * ( 3.75 - 0.5 ) / 1.25  ",
     "  ( 1.5 + 2.25 ) * ( 3.75 - 0.5 ) / 1.25  "},
    {"long_200",
     "(X*3.25 - Y/2 + SQRT(ABS(X - 40)) * 1.5) * (COS(Y) + SIN(X / 3)) - "
     "(EXP(1.25) - LN(X + 2) * 0.75) / (SQR(Y) + 4) + ARCTAN(X/Y) * PI - 0.125 * (X - Y) / 7.5 + 1234.5678",
     "(X*3.25 - Y/2 + sqrt(abs(X - 40)) * 1.5) * (cos(Y) + sin(X / 3)) - "
     "(exp(1.25) - ln(X + 2) * 0.75) / ((Y)^2 + 4) + atan(X/Y) * _pi - 0.125 * (X - Y) / 7.5 + 1234.5678",
     "(X*3.25 - Y/2 + sqrt(abs(X - 40)) * 1.5) * (cos(Y) + sin(X / 3)) - "
     "(exp(1.25) - log(X + 2) * 0.75) / ((Y)^2 + 4) + atan(X/Y) * pi - 0.125 * (X - Y) / 7.5 + 1234.5678"},
};

// The peers' values of the variables X and Y that DefineVariables gives the library.
[[maybe_unused]] constexpr double kX = 7;
[[maybe_unused]] constexpr double kY = 2.5;

void DefineVariables() {
    CREATESCROBJECT();
    ADDVARIABLE("X", 2, "7");
    ADDVARIABLE("Y", 3, "2.5");
}

std::string OwnText(const char* text) {
    ShortText result;
    int16_t code = 0;
    EVALEXPRESSION(&result, text, &code);
    return code == 0 ? std::string(result.chars, result.length) : "error " + std::to_string(code);
}

[[maybe_unused]] std::string Fixed8(double value) {
    char text[400];
    auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 8).ptr;
    return std::string(text, end);
}

void BM_Rivevare(benchmark::State& state, const char* expression) {
    ShortText result;
    int16_t code = 0;
    for (auto _ : state) {
        EVALEXPRESSION(&result, expression, &code);
        benchmark::DoNotOptimize(result);
    }
}

// A peer parses the text anew in every iteration and formats its value.
template <typename Peer>
void BM_Peer(benchmark::State& state, const char* expression) {
    Peer peer;
    char text[400];
    for (auto _ : state) {
        double value = peer.Evaluate(expression);
        auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 8).ptr;
        benchmark::DoNotOptimize(end);
    }
}

#ifdef RIVEVARE_BENCH_MUPARSER
struct MuParser {
    mu::Parser parser;
    double x = kX;
    double y = kY;
    MuParser() {
        parser.DefineVar("X", &x);
        parser.DefineVar("Y", &y);
    }
    double Evaluate(const char* text) {
        parser.SetExpr(text);
        return parser.Eval();
    }
};
#endif

#ifdef RIVEVARE_BENCH_FPARSER
struct FParser {
    FunctionParser parser;
    double variables[2] = {kX, kY};
    FParser() { parser.AddConstant("pi", 3.14159265358979323846); }
    double Evaluate(const char* text) {
        if (parser.Parse(text, "X,Y") >= 0) return NAN;
        return parser.Eval(variables);
    }
};
#endif

// Keeps each run's time per iteration in ns, by benchmark name; with
// --benchmark_repetitions the table shows the median of the repetitions,
// which a noisy machine disturbs far less than their mean.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // Only the aggregates arrive with --benchmark_report_aggregates_only.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[run.run_name.str()] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Iteration && run.iterations != 0) {
                ns_[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
            }
        }
    }
    double Ns(const std::string& name) const {
        if (auto median = medians_.find(name); median != medians_.end()) return median->second;
        auto found = ns_.find(name);
        if (found == ns_.end()) return 0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        std::size_t middle = times.size() / 2;
        return times.size() % 2 != 0 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> ns_;
    std::map<std::string, double> medians_;
};

std::string Name(const char* engine, const Expression& e) { return std::string(engine) + "/" + e.label; }

void PrintTable(const TableReporter& reporter) {
    std::printf("\n%-10s %12s %12s %12s %10s   %s\n", "expression", "rivevare", "muparser", "fparser",
                "best peer/", "values (rivevare | muparser | fparser)");
    std::printf("%-10s %12s %12s %12s %10s\n", "", "ns", "ns", "ns", "rivevare");
    double log_sum = 0;
    int compared = 0;
    bool faster_everywhere = true;
    for (const Expression& e : kExpressions) {
        double own = reporter.Ns(Name("rivevare", e));
        double mu = reporter.Ns(Name("muparser", e));
        double fp = reporter.Ns(Name("fparser", e));
        double best = mu > 0 && (fp == 0 || mu < fp) ? mu : fp;
        std::string values = OwnText(e.own);
#ifdef RIVEVARE_BENCH_MUPARSER
        values += " | " + Fixed8(MuParser().Evaluate(e.muparser));
#endif
#ifdef RIVEVARE_BENCH_FPARSER
        values += " | " + Fixed8(FParser().Evaluate(e.fparser));
#endif
        if (own > 0 && best > 0) {
            double ratio = best / own;
            log_sum += std::log(ratio);
            ++compared;
            faster_everywhere = faster_everywhere && ratio > 1;
            std::printf("%-10s %12.1f %12.1f %12.1f %9.2fx   %s\n", e.label, own, mu, fp, ratio,
                        values.c_str());
        } else {
            std::printf("%-10s %12.1f %12s %12s %10s   %s\n", e.label, own, "-", "-", "-", values.c_str());
        }
    }
    if (compared > 0) {
        std::printf("geometric mean of best peer / rivevare: %.2fx; faster on every expression: %s\n",
                    std::exp(log_sum / compared), faster_everywhere ? "yes" : "no");
    } else {
        std::printf("no peer built: muparser and fparser were not found\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    DefineVariables();
    for (const Expression& e : kExpressions) {
        benchmark::RegisterBenchmark(Name("rivevare", e).c_str(), BM_Rivevare, e.own);
#ifdef RIVEVARE_BENCH_MUPARSER
        benchmark::RegisterBenchmark(Name("muparser", e).c_str(), BM_Peer<MuParser>, e.muparser);
#endif
#ifdef RIVEVARE_BENCH_FPARSER
        benchmark::RegisterBenchmark(Name("fparser", e).c_str(), BM_Peer<FParser>, e.fparser);
#endif
    }
    // The defaults come first, so that the caller's own flags override them.
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {repetitions, interleaving, aggregates});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintTable(reporter);
    benchmark::Shutdown();
    return 0;
}
