// Runs a program as a child process and measures it, for benchmarks of whole
// interpreters.
#pragma once

#include <string>
#include <vector>

namespace rivevare::bench {

struct ChildRun {
    int status = -1;            // the exit status, or -1 when it did not exit normally
    double cpu_seconds = 0;     // the child's user and system time
    std::string output;         // its standard output and error, when kept
};

// Runs arguments[0] (a path) with the arguments, standard input from
// /dev/null, and its output kept or sent to /dev/null; throws
// std::runtime_error when it cannot be started.
ChildRun RunChild(const std::vector<std::string>& arguments, bool keep_output);

// The path of an executable found on PATH, or the empty text.
std::string FindOnPath(const std::string& name);

}  // namespace rivevare::bench
