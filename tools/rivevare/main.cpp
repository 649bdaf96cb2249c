// rivevare: the calls of librivevare from the command line.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <rivevare/rivevare.h>
#include <string_view>
#include <vector>

#include "commands.h"
#include "help.h"
#include "terminal_text.h"

namespace {

using namespace rivevare::cli;

struct Command {
    std::string_view name;
    int (*run)(const Invocation&);
};

constexpr Command kCommands[] = {
    {"eval", RunEval},   {"test", RunTest},
    {"tokens", RunTokens}, {"words", RunWords},
    {"keywords compile", RunKeywordsCompile}, {"keywords dump", RunKeywordsDump},
    {"repl", RunRepl},
};

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

int RunKeywords(std::span<const std::string_view> args) {
    if (args.empty()) return UsageError("keywords", "expected compile or dump");
    if (IsHelp(args[0])) return ShowHelp("keywords");
    for (const Command& command : kCommands)
        if (command.name == "keywords " + std::string(args[0]))
            return command.run({command.name, args.subspan(1)});
    return UsageError("keywords", "unknown subcommand '" + std::string(args[0]) + "'");
}

int Run(std::span<const std::string_view> args) {
    if (args.empty()) return UsageError("", "expected a command");
    std::string_view first = args[0];
    if (IsHelp(first)) return ShowHelp("");
    if (first == "--version") {
        std::printf("rivevare %s\n", rv_version());
        return kSuccess;
    }
    if (first == "help") {
        if (args.size() == 1) return ShowHelp("");
        std::string topic(args[1]);
        if (args.size() == 3) topic += " " + std::string(args[2]);
        if (args.size() > 3 || FindHelp(topic) == nullptr)
            return UsageError("", "no help on '" + topic + "'");
        return ShowHelp(topic);
    }
    if (first == "keywords") return RunKeywords(args.subspan(1));
    for (const Command& command : kCommands)
        if (command.name == first) return command.run({command.name, args.subspan(1)});
    return UsageError("", "unknown command '" + std::string(first) + "'");
}

// Whether all that the command printed reached the standard output; else
// says why.  A full disk or a closed descriptor shows when the output is
// flushed, on some file systems only when the descriptor is closed, which is
// done here as nothing is printed after it.  A closed standard output that
// nothing was written to is no failure.
bool OutputWritten() {
    bool failed = std::ferror(stdout) != 0;
    errno = 0;
    if (std::fflush(stdout) != 0 || (close(STDOUT_FILENO) != 0 && errno != EBADF)) failed = true;
    if (failed && errno != 0)
        std::fprintf(stderr, "rivevare: write error: %s\n", std::strerror(errno));
    else if (failed)
        std::fprintf(stderr, "rivevare: write error\n");
    return !failed;
}

}  // namespace

int main(int argc, char** argv) {
    int status = kFailed;
    try {
        SetUpTerminalText();
        std::vector<std::string_view> args(argv + 1, argv + argc);
        status = Run(args);
    } catch (const std::bad_alloc&) {
        // Reported without building a text, for which memory may lack too.
        std::fputs("rivevare: out of memory\n", stderr);
    }
    return OutputWritten() ? status : std::max(status, kFailed);
}
