// EVALEXPRESSION on a fixed set of expressions, next to muparser and fparser
// (each peer's figure includes formatting its double with 8 fixed decimals):
//  - the same text again and again, next to each peer parsing and evaluating
//    it from scratch, and next to muparser's compiled evaluation (the text
//    parsed once, then only Eval());
//  - texts never seen before (TextVariants: the text with 16 trailing blanks
//    in 65,536 mixes of spaces and tabs), next to fparser parsing and
//    evaluating the same variants, and next to the library's own evaluation
//    with its cache of compiled texts turned off.
// After the runs, tables of the medians in ns per call and of the ratios.
// Unless told otherwise each benchmark runs 9 times for 0.1 s, interleaved
// with the others.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "eval/program_cache.h"
#include "rivevare/rivevare.h"
#include "support/median_reporter.h"
#include "support/text_variants.h"

#ifdef RIVEVARE_BENCH_MUPARSER
#include <muParser.h>
#endif
#ifdef RIVEVARE_BENCH_FPARSER
#include <fparser.hh>
#endif

namespace {

using rivevare::bench::MedianReporter;
using rivevare::bench::TextVariants;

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

// The peers' formatting of their values.
[[maybe_unused]] char* Format8(double value, char (&text)[400]) {
    return std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 8).ptr;
}

[[maybe_unused]] std::string Fixed8(double value) {
    char text[400];
    return std::string(text, Format8(value, text));
}

// The texts a benchmark evaluates: SameText gives its text every time,
// TextVariants one never seen before.
struct SameText {
    const char* text;
    explicit SameText(const char* expression) : text(expression) {}
    const char* Next() const { return text; }
};

template <typename Texts>
void BM_Rivevare(benchmark::State& state, const char* expression) {
    Texts texts(expression);
    ShortText result;
    int16_t code = 0;
    for (auto _ : state) {
        EVALEXPRESSION(&result, texts.Next(), &code);
        benchmark::DoNotOptimize(result);
    }
}

// The same with the cache of compiled texts off: every text evaluated
// afresh, which a text seen once must cost about as much as.
template <typename Texts>
void BM_RivevareFresh(benchmark::State& state, const char* expression) {
    rivevare::eval::SetProgramCache(false);
    BM_Rivevare<Texts>(state, expression);
    rivevare::eval::SetProgramCache(true);
}

// A peer parses the text anew in every iteration and formats its value.
template <typename Peer, typename Texts>
void BM_Peer(benchmark::State& state, const char* expression) {
    Peer peer;
    Texts texts(expression);
    char text[400];
    for (auto _ : state) {
        double value = peer.Evaluate(texts.Next());
        benchmark::DoNotOptimize(Format8(value, text));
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

// muparser's compiled evaluation: the text parsed once, in the first Eval(),
// and every later Eval() running the byte code.
void BM_MuParserCompiled(benchmark::State& state, const char* expression) {
    MuParser peer;
    char text[400];
    peer.Evaluate(expression);
    for (auto _ : state) {
        double value = peer.parser.Eval();
        benchmark::DoNotOptimize(Format8(value, text));
    }
}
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

std::string Name(const char* engine, const Expression& e) { return std::string(engine) + "/" + e.label; }

// The geometric mean of ratios, and whether each one met its aim.
struct RatioSummary {
    double log_sum = 0;
    int count = 0;
    bool all_met = true;
    void Add(double ratio, bool met) {
        log_sum += std::log(ratio);
        ++count;
        all_met = all_met && met;
    }
    double GeometricMean() const { return std::exp(log_sum / count); }
};

// The same text every time, which each peer parses and evaluates from
// scratch.
void PrintSameTextTable(const MedianReporter& reporter) {
    std::printf("\nthe same text every time, the peers parsing and evaluating it from scratch\n");
    std::printf("%-10s %12s %12s %12s %10s   %s\n", "expression", "rivevare", "muparser", "fparser",
                "best peer/", "values (rivevare | muparser | fparser)");
    std::printf("%-10s %12s %12s %12s %10s\n", "", "ns", "ns", "ns", "rivevare");
    RatioSummary summary;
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
            summary.Add(best / own, best > own);
            std::printf("%-10s %12.1f %12.1f %12.1f %9.2fx   %s\n", e.label, own, mu, fp, best / own,
                        values.c_str());
        } else {
            std::printf("%-10s %12.1f %12s %12s %10s   %s\n", e.label, own, "-", "-", "-", values.c_str());
        }
    }
    if (summary.count > 0) {
        std::printf("geometric mean of best peer / rivevare: %.2fx; faster on every expression: %s\n",
                    summary.GeometricMean(), summary.all_met ? "yes" : "no");
    } else {
        std::printf("no peer built: muparser and fparser were not found\n");
    }
}

// The aims: on texts never seen before at least 3x faster than fparser and
// at most 1.1x the time without the cache, and on the same text again at
// most 2x the time of muparser's compiled evaluation.
constexpr double kUnseenAim = 3;
constexpr double kSeenOnceAim = 1.1;
constexpr double kCompiledAim = 2;

void PrintUnseenAndCompiledTable(const MedianReporter& reporter) {
    std::printf("\ntexts never seen before (%d trailing blanks, each a space or a tab) | the same text again\n",
                TextVariants::kBlanks);
    std::printf("%-10s %10s %10s %10s %10s %10s | %10s %10s %10s\n", "expression", "rivevare", "no cache",
                "rivevare/", "fparser", "fparser/", "rivevare", "muparser", "rivevare/");
    std::printf("%-10s %10s %10s %10s %10s %10s | %10s %10s %10s\n", "", "ns", "ns", "no cache", "ns",
                "rivevare", "ns", "compiled ns", "muparser");
    RatioSummary unseen;
    RatioSummary seen_once;
    RatioSummary compiled;
    for (const Expression& e : kExpressions) {
        double own_unseen = reporter.Ns(Name("rivevare-unseen", e));
        double own_fresh = reporter.Ns(Name("rivevare-fresh-unseen", e));
        double fp_unseen = reporter.Ns(Name("fparser-unseen", e));
        double own_same = reporter.Ns(Name("rivevare", e));
        double mu_compiled = reporter.Ns(Name("muparser-compiled", e));
        std::printf("%-10s %10.1f ", e.label, own_unseen);
        if (own_fresh > 0 && own_unseen > 0) {
            double ratio = own_unseen / own_fresh;
            seen_once.Add(ratio, ratio <= kSeenOnceAim);
            std::printf("%10.1f %9.2fx ", own_fresh, ratio);
        } else {
            std::printf("%10s %10s ", "-", "-");
        }
        if (fp_unseen > 0 && own_unseen > 0) {
            double ratio = fp_unseen / own_unseen;
            unseen.Add(ratio, ratio >= kUnseenAim);
            std::printf("%10.1f %9.2fx | ", fp_unseen, ratio);
        } else {
            std::printf("%10s %10s | ", "-", "-");
        }
        std::printf("%10.1f ", own_same);
        if (mu_compiled > 0 && own_same > 0) {
            double ratio = own_same / mu_compiled;
            compiled.Add(ratio, ratio <= kCompiledAim);
            std::printf("%10.1f %9.2fx\n", mu_compiled, ratio);
        } else {
            std::printf("%10s %10s\n", "-", "-");
        }
    }
    if (seen_once.count > 0) {
        std::printf("texts never seen before: geometric mean of rivevare / rivevare without the cache %.2fx; "
                    "at most %.1fx on every expression: %s\n",
                    seen_once.GeometricMean(), kSeenOnceAim, seen_once.all_met ? "yes" : "no");
    }
    if (unseen.count > 0) {
        std::printf("texts never seen before: geometric mean of fparser / rivevare %.2fx; "
                    "at least %.0fx on every expression: %s\n",
                    unseen.GeometricMean(), kUnseenAim, unseen.all_met ? "yes" : "no");
    }
    if (compiled.count > 0) {
        std::printf("the same text again: geometric mean of rivevare / muparser compiled %.2fx; "
                    "at most %.0fx on every expression: %s\n",
                    compiled.GeometricMean(), kCompiledAim, compiled.all_met ? "yes" : "no");
    }
}

// A variant of each text must give what the text gives, in every engine
// that evaluates variants; false after saying which does not.
bool VariantsAgree() {
    bool agree = true;
    for (const Expression& e : kExpressions) {
        TextVariants own(e.own);
        if (own.size() > 255 || OwnText(own.Next()) != OwnText(e.own)) {
            std::fprintf(stderr, "eval_bench: a variant of %s gives %s\n", e.label, OwnText(own.Next()).c_str());
            agree = false;
        }
#ifdef RIVEVARE_BENCH_FPARSER
        TextVariants peer(e.fparser);
        if (Fixed8(FParser().Evaluate(peer.Next())) != Fixed8(FParser().Evaluate(e.fparser))) {
            std::fprintf(stderr, "eval_bench: fparser evaluates a variant of %s otherwise\n", e.label);
            agree = false;
        }
#endif
    }
    return agree;
}

}  // namespace

int main(int argc, char** argv) {
    DefineVariables();
    if (!VariantsAgree()) return 1;
    for (const Expression& e : kExpressions) {
        benchmark::RegisterBenchmark(Name("rivevare", e).c_str(), BM_Rivevare<SameText>, e.own);
        benchmark::RegisterBenchmark(Name("rivevare-unseen", e).c_str(), BM_Rivevare<TextVariants>, e.own);
        benchmark::RegisterBenchmark(Name("rivevare-fresh-unseen", e).c_str(), BM_RivevareFresh<TextVariants>, e.own);
#ifdef RIVEVARE_BENCH_MUPARSER
        benchmark::RegisterBenchmark(Name("muparser", e).c_str(), BM_Peer<MuParser, SameText>, e.muparser);
        benchmark::RegisterBenchmark(Name("muparser-compiled", e).c_str(), BM_MuParserCompiled, e.muparser);
#endif
#ifdef RIVEVARE_BENCH_FPARSER
        benchmark::RegisterBenchmark(Name("fparser", e).c_str(), BM_Peer<FParser, SameText>, e.fparser);
        benchmark::RegisterBenchmark(Name("fparser-unseen", e).c_str(), BM_Peer<FParser, TextVariants>,
                                     e.fparser);
#endif
    }
    MedianReporter reporter;
    if (!rivevare::bench::RunInterleaved(argc, argv, 9, 0.1, reporter)) return 1;
    PrintSameTextTable(reporter);
    PrintUnseenAndCompiledTable(reporter);
    benchmark::Shutdown();
    return 0;
}
