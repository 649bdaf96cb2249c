// LookupKeywordName as the tokenizer calls it, once for every word of a
// line: words that are keywords and words that are not, on tables of 10 and
// 200 keywords.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "objects/script_database.h"
#include "tokens/keywords.h"

namespace {

using rivevare::state::Script;
using rivevare::state::Table;
using rivevare::objects::LoadedScript;
using rivevare::tokens::AddKeyword;
using rivevare::tokens::LookupKeywordName;
using rivevare::tokens::ZapKeywords;

// Names of two to eleven characters, as keywords and variables run.
std::vector<std::string> Names(const char* stem, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(std::string(stem).substr(0, 1 + i % 8) + std::to_string(i));
    return names;
}

std::vector<std::string> FillTable(int count) {
    ZapKeywords(LoadedScript());
    std::vector<std::string> names = Names("KEYWORDS", count);
    for (const std::string& name : names) AddKeyword(LoadedScript(), name, 1000);
    return names;
}

void Lookups(benchmark::State& state, const std::vector<std::string>& words) {
    Script& script = LoadedScript();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LookupKeywordName(script, words[i]));
        if (++i == words.size()) i = 0;
    }
}

void BM_LookupKeyword(benchmark::State& state) {
    Lookups(state, FillTable(static_cast<int>(state.range(0))));
}

void BM_LookupNotAKeyword(benchmark::State& state) {
    FillTable(static_cast<int>(state.range(0)));
    Lookups(state, Names("VARIABLE", 64));
}

// The first lookup after the table changed rebuilds the index over the
// whole table.
void BM_FirstLookupAfterAChange(benchmark::State& state) {
    std::vector<std::string> names = FillTable(static_cast<int>(state.range(0)));
    Script& script = LoadedScript();
    for (auto _ : state) {
        script.versions.Changed(Table::kKeywords);
        benchmark::DoNotOptimize(LookupKeywordName(script, names.back()));
    }
}

BENCHMARK(BM_LookupKeyword)->Arg(10)->Arg(200);
BENCHMARK(BM_LookupNotAKeyword)->Arg(10)->Arg(200);
BENCHMARK(BM_FirstLookupAfterAChange)->Arg(10)->Arg(200);

}  // namespace
