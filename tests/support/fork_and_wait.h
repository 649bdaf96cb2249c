// A child process for a test whose work must not touch the test's own
// process: it may hang, or change what the whole process may do.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace rivevare::testing {

// Forks, runs child in the child and _exits with its status at once; gives
// the child's exit status, or -1 when it did not end within the time allowed
// (it is then killed).
template <typename Child>
int ForkAndWait(Child child, std::chrono::seconds allowed = std::chrono::seconds(10)) {
    pid_t pid = fork();
    if (pid == 0) _exit(child());
    if (pid < 0) return -2;
    auto deadline = std::chrono::steady_clock::now() + allowed;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

}  // namespace rivevare::testing
