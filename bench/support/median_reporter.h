// What the benchmarks that print a side-by-side table share: a reporter that
// keeps each benchmark's time per iteration, and a run with interleaved
// repetitions.  On a shared machine single runs vary widely; the median of
// repetitions interleaved with the other benchmarks is disturbed far less.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace rivevare::bench {

// Ns(name) gives a benchmark's median time per iteration in ns; name is the
// registered name, with "/" and the argument when it takes one.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            // Only the aggregates arrive with --benchmark_report_aggregates_only.
            double ns = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = ns;
            } else if (run.run_type == Run::RT_Iteration && run.iterations != 0) {
                ns_[name].push_back(ns);
            }
        }
    }

    // 0 when the benchmark did not run.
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

// Runs the registered benchmarks, each `repetitions` times for at least
// `seconds` (where a benchmark does not fix its iterations) interleaved with
// the others and reported as aggregates, unless the command line says
// otherwise: the defaults come first, so that the caller's own flags
// override them.  False on an argument Google Benchmark does not know.
inline bool RunInterleaved(int argc, char** argv, int repetitions, double seconds, MedianReporter& reporter) {
    std::string repeat = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::string min_time = "--benchmark_min_time=" + std::to_string(seconds);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {repeat.data(), min_time.data(), interleave.data(), aggregates.data()});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return true;
}

}  // namespace rivevare::bench
