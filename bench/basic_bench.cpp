// The example BASIC host next to yabasic (a BASIC that compiles to byte
// code) and bwbasic (a classic interpreter that reads its lines again as it
// runs them), each run as a child process on the same programs: every .bas
// file in the programs' folder that has a .out file beside it, written in
// the host's dialect and translated for the peers (support/basic_dialects.h),
// or, where NAME.PEER.bas files lie beside NAME.bas, written by hand for
// those peers only.  A peer not found on PATH is left out, saying so.
//
// Before the timing every interpreter runs every program once and its output
// is compared with the .out file, numbers by value; a peer that disagrees is
// left out of that program, a host that disagrees stops the benchmark.  The
// statements a program runs are counted once by the host on a copy that
// counts them.  Each run's time is the child's CPU time (user and system),
// which a loaded machine disturbs less than wall time; each program runs 5
// times per interpreter unless told otherwise, interleaved with the others.
// The table shows the medians, ns per statement and the ratios host / peer
// of the times less each interpreter's start-up (a program of one END).
//
//   basic_bench [--programs=DIR] [--host=PATH] [--check] [benchmark flags]
// --check runs only the host's output check and exits: 0 when every output
// is what its .out file holds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/basic_dialects.h"
#include "support/child_process.h"
#include "support/median_reporter.h"
#include "support/program_output.h"
#include "support/words.h"

namespace {

namespace fs = std::filesystem;
using namespace rivevare::bench;

struct Interpreter {
    std::string name;
    std::string path;
    Dialect dialect;
    std::string banner;  // what it prints before any program's output
};

struct Program {
    std::string name;
    std::string source;
    std::string expected;
    std::map<std::string, std::string> peer_forms;  // by peer; none: translated for every peer
    double statements = 0;
};

const char kStartUp[] = "start-up";

struct Peer {
    const char* name;  // on PATH and as a Debian package
    Dialect dialect;
};
constexpr Peer kPeers[] = {{"yabasic", Dialect::kYabasic}, {"bwbasic", Dialect::kBwbasic}};

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file) throw std::runtime_error(path.string() + ": cannot be written");
}

// Every NAME.bas with a NAME.out beside it, by name, with the forms of the
// peers named in NAME.PEER.bas files.
std::vector<Program> ReadPrograms(const fs::path& folder) {
    std::vector<Program> programs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        fs::path path = entry.path();
        fs::path expected = fs::path(path).replace_extension(".out");
        if (path.extension() != ".bas" || !fs::exists(expected)) continue;
        Program program;
        program.name = path.stem().string();
        program.source = ReadFile(path);
        program.expected = ReadFile(expected);
        for (const Peer& peer : kPeers) {
            fs::path form = folder / (program.name + "." + peer.name + ".bas");
            if (fs::exists(form)) program.peer_forms[peer.name] = ReadFile(form);
        }
        programs.push_back(std::move(program));
    }
    std::sort(programs.begin(), programs.end(),
              [](const Program& a, const Program& b) { return a.name < b.name; });
    if (programs.empty()) throw std::runtime_error(folder.string() + ": no .bas file with a .out file");
    return programs;
}

// The host, and the peers found on PATH.
std::vector<Interpreter> FindInterpreters(const std::string& host) {
    std::vector<Interpreter> found = {{"host", host, Dialect::kHost, ""}};
    for (const Peer& peer : kPeers) {
        std::string path = FindOnPath(peer.name);
        if (path.empty())
            std::printf("%s not found on PATH: left out (Debian package %s)\n", peer.name, peer.name);
        else
            found.push_back({peer.name, path, peer.dialect, ""});
    }
    return found;
}

// A new folder under /tmp, removed with all it holds at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        char name[] = "/tmp/basic_bench.XXXXXX";
        if (mkdtemp(name) == nullptr) throw std::runtime_error("no temporary folder");
        path_ = name;
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Whether the interpreter has a form of the program to run.
bool Runs(const Program& program, const Interpreter& interpreter) {
    return interpreter.dialect == Dialect::kHost || program.peer_forms.empty() ||
           program.peer_forms.count(interpreter.name) != 0;
}

std::string FormOf(const Program& program, const Interpreter& interpreter) {
    auto form = program.peer_forms.find(interpreter.name);
    return form != program.peer_forms.end() ? form->second : Translate(program.source, interpreter.dialect);
}

// The interpreters and programs, with each program written in each dialect
// that has a form of it into a folder that lives as long as the benchmark.
class Workshop {
public:
    Workshop(std::vector<Interpreter> interpreters, std::vector<Program> programs)
        : interpreters_(std::move(interpreters)), programs_(std::move(programs)) {
        for (const Interpreter& interpreter : interpreters_) {
            WriteFile(File(kStartUp, interpreter), Translate("END\n", interpreter.dialect));
            for (const Program& program : programs_)
                if (Runs(program, interpreter)) WriteFile(File(program.name, interpreter), FormOf(program, interpreter));
        }
    }
    std::vector<Interpreter>& interpreters() { return interpreters_; }
    const std::vector<Interpreter>& interpreters() const { return interpreters_; }
    std::vector<Program>& programs() { return programs_; }
    const std::vector<Program>& programs() const { return programs_; }

    fs::path File(const std::string& program, const Interpreter& interpreter) const {
        return folder() / (program + "." + interpreter.name + ".bas");
    }
    std::vector<std::string> Command(const std::string& program, const Interpreter& interpreter) const {
        return {interpreter.path, File(program, interpreter).string()};
    }

    // The output of a run after the interpreter's banner (what it prints on
    // a program of one END, less the blanks it may print at the end).
    std::string Output(const std::string& program, const Interpreter& interpreter, int* status) const {
        ChildRun run = RunChild(Command(program, interpreter), true);
        *status = run.status;
        const std::string& banner = interpreter.banner;
        std::size_t shared = static_cast<std::size_t>(
            std::mismatch(banner.begin(), banner.end(), run.output.begin(), run.output.end()).first -
            banner.begin());
        if (banner.find_first_not_of(" \t\r\n", shared) == std::string::npos) run.output.erase(0, shared);
        return run.output;
    }

    const fs::path& folder() const { return folder_.path(); }

private:
    std::vector<Interpreter> interpreters_;
    std::vector<Program> programs_;
    TemporaryFolder folder_;
};

// Runs every program on the interpreter and compares its output with the
// expected one; gives the programs it ran correctly, after saying why the
// others did not.
std::set<std::string> CheckOutputs(Workshop& workshop, Interpreter& interpreter) {
    int status = 0;
    interpreter.banner = workshop.Output(kStartUp, interpreter, &status);
    std::set<std::string> correct;
    for (const Program& program : workshop.programs()) {
        if (!Runs(program, interpreter)) continue;
        std::string output = workshop.Output(program.name, interpreter, &status);
        std::string difference = OutputDifference(program.expected, output);
        if (status == 0 && difference.empty()) {
            correct.insert(program.name);
            continue;
        }
        std::printf("%s on %s: exit status %d; %s\n", program.name.c_str(), interpreter.name.c_str(), status,
                    difference.empty() ? "output as expected" : difference.c_str());
        if (!output.empty()) std::printf("%s\n", output.c_str());
    }
    return correct;
}

// The statements the host runs on each program, as the last number that the
// counting copy prints.
void CountStatements(Workshop& workshop) {
    const Interpreter& host = workshop.interpreters().front();
    for (Program& program : workshop.programs()) {
        fs::path counting = workshop.folder() / (program.name + ".counting.bas");
        WriteFile(counting, CountingStatements(program.source));
        ChildRun run = RunChild({host.path, counting.string()}, true);
        std::vector<std::string_view> words = Words(run.output, " \t\r\n");
        program.statements = words.empty() ? 0 : std::atof(std::string(words.back()).c_str());
        if (run.status != 0 || program.statements <= 0)
            throw std::runtime_error(program.name + ": its statements could not be counted");
    }
}

void BM_Interpreter(benchmark::State& state, std::vector<std::string> command) {
    for (auto _ : state) {
        ChildRun run = RunChild(command, false);
        if (run.status != 0) {
            state.SkipWithError("the interpreter failed");
            break;
        }
        state.SetIterationTime(run.cpu_seconds);
    }
}

std::string Name(const std::string& program, const Interpreter& interpreter) {
    return program + "/" + interpreter.name;
}

// A start-up is short: its median is taken over 20 runs a repetition.
constexpr int kStartUpRuns = 20;

void Register(const Workshop& workshop, const std::map<std::string, std::set<std::string>>& correct) {
    for (const Interpreter& interpreter : workshop.interpreters()) {
        benchmark::RegisterBenchmark(Name(kStartUp, interpreter).c_str(), BM_Interpreter,
                                     workshop.Command(kStartUp, interpreter))
            ->Iterations(kStartUpRuns)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        for (const Program& program : workshop.programs()) {
            if (correct.at(interpreter.name).count(program.name) == 0) continue;
            benchmark::RegisterBenchmark(Name(program.name, interpreter).c_str(), BM_Interpreter,
                                         workshop.Command(program.name, interpreter))
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

void PrintTable(const Workshop& workshop, const MedianReporter& reporter) {
    const std::vector<Interpreter>& interpreters = workshop.interpreters();
    const Interpreter& host = interpreters.front();
    std::printf("\nCPU time, medians; ns per statement and host / peer of the times less the start-up\n");
    std::printf("%-10s %10s", "program", "statements");
    for (const Interpreter& i : interpreters) std::printf(" %9s ms", i.name.c_str());
    for (const Interpreter& i : interpreters) std::printf(" %9s ns/st", i.name.c_str());
    for (std::size_t i = 1; i < interpreters.size(); ++i) std::printf("  host/%-7s", interpreters[i].name.c_str());
    std::printf("\n%-10s %10s", kStartUp, "");
    for (const Interpreter& i : interpreters) std::printf(" %12.2f", reporter.Ns(Name(kStartUp, i)) / 1e6);
    std::printf("\n");
    std::vector<double> log_sums(interpreters.size(), 0);
    std::vector<int> counts(interpreters.size(), 0);
    for (const Program& program : workshop.programs()) {
        std::vector<double> net;
        std::printf("%-10s %10.0f", program.name.c_str(), program.statements);
        for (const Interpreter& i : interpreters) {
            double ns = reporter.Ns(Name(program.name, i));
            net.push_back(ns > 0 ? ns - reporter.Ns(Name(kStartUp, i)) : 0);
            if (ns > 0)
                std::printf(" %12.2f", ns / 1e6);
            else
                std::printf(" %12s", "-");
        }
        for (double ns : net) {
            if (ns > 0)
                std::printf(" %15.1f", ns / program.statements);
            else
                std::printf(" %15s", "-");
        }
        for (std::size_t i = 1; i < interpreters.size(); ++i) {
            if (net[0] > 0 && net[i] > 0) {
                log_sums[i] += std::log(net[0] / net[i]);
                ++counts[i];
                std::printf("  %12.3f", net[0] / net[i]);
            } else {
                std::printf("  %12s", "-");
            }
        }
        std::printf("\n");
    }
    for (std::size_t i = 1; i < interpreters.size(); ++i) {
        if (counts[i] == 0) continue;
        double mean = std::exp(log_sums[i] / counts[i]);
        std::printf("geometric mean of %s / %s: %.3f (%s / %s: %.3f)\n", host.name.c_str(),
                    interpreters[i].name.c_str(), mean, interpreters[i].name.c_str(), host.name.c_str(), 1 / mean);
    }
}

// The benchmark's own flags, taken out of argv.
struct Options {
    std::string programs = RIVEVARE_BASIC_PROGRAMS;
    std::string host = RIVEVARE_BASIC_HOST;
    bool check = false;
};

Options TakeOptions(int* argc, char** argv) {
    Options options;
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--programs="))
            options.programs = argument.substr(11);
        else if (argument.starts_with("--host="))
            options.host = argument.substr(7);
        else if (argument == "--check")
            options.check = true;
        else
            argv[kept++] = argv[i];
    }
    *argc = kept;
    return options;
}

int Run(int argc, char** argv) {
    Options options = TakeOptions(&argc, argv);
    std::vector<Interpreter> interpreters =
        options.check ? std::vector<Interpreter>{{"host", options.host, Dialect::kHost, ""}}
                      : FindInterpreters(options.host);
    Workshop workshop(std::move(interpreters), ReadPrograms(options.programs));
    std::map<std::string, std::set<std::string>> correct;
    for (Interpreter& interpreter : workshop.interpreters())
        correct[interpreter.name] = CheckOutputs(workshop, interpreter);
    if (correct["host"].size() != workshop.programs().size()) return 1;
    if (options.check) {
        std::printf("the host runs all %zu programs correctly\n", workshop.programs().size());
        return 0;
    }
    CountStatements(workshop);
    Register(workshop, correct);
    MedianReporter reporter;
    if (!RunInterleaved(argc, argv, 5, 0.1, reporter)) return 1;
    PrintTable(workshop, reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "basic_bench: %s\n", error.what());
        return 1;
    }
}
