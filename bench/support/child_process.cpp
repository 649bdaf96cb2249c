/*
 * Runs a program with posix_spawn, collects its output through a pipe when asked, and takes its
 * exit status and processor time from wait4. RunChild depends on its order: the parent closes its
 * own writing end, reads to the end of the output, and only then waits. FindOnPath can supply the
 * path for the first argument, since the spawn does not search PATH itself.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace rivevare::bench {
namespace {

// tv_usec holds microseconds: 2 s and 500000 give 2.5.
double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// The file actions of a child: standard input from /dev/null, standard
// output and error to `output`.
class Redirections {
public:
    explicit Redirections(int output) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        // The duplicates do not inherit close-on-exec, so they stay open in the program while
        // `output` itself closes at exec.
        posix_spawn_file_actions_adddup2(&actions_, output, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions_, output, STDERR_FILENO);
    }
    ~Redirections() { posix_spawn_file_actions_destroy(&actions_); }
    // A copy would destroy the same file actions twice.
    Redirections(const Redirections&) = delete;
    Redirections& operator=(const Redirections&) = delete;
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // Zero is the end of the output; a read error also ends it, with the text gathered so far.
        if (got <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& arguments, bool keep_output) {
    int pipe_ends[2] = {-1, -1};
    int output = -1;
    if (keep_output) {
        if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + std::string(strerror(errno)));
        output = pipe_ends[1];
    } else {
        output = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (output < 0) throw std::runtime_error("/dev/null: " + std::string(strerror(errno)));
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t child = -1;
    int spawned = -1;
    {
        Redirections redirections(output);
        spawned = posix_spawn(&child, argv[0], redirections.get(), nullptr, argv.data(), environ);
    }
    // While the parent held this end open, ReadAll would never see the end of the pipe.
    close(output);
    ChildRun run;
    if (keep_output) {
        // Read before waiting: a pipe holds a limited amount, and a child blocked on a full one
        // would never exit.
        if (spawned == 0) run.output = ReadAll(pipe_ends[0]);
        close(pipe_ends[0]);
    }
    // posix_spawn returns its error number, so the message uses that and not errno. The throw
    // comes after both descriptors are closed.
    if (spawned != 0) throw std::runtime_error(arguments[0] + ": " + strerror(spawned));
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.cpu_seconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    return run;
}

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string directories = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    for (;;) {
        std::size_t end = directories.find(':', start);
        std::string directory = directories.substr(start, end - start);
        // An empty PATH entry, as between two colons, means the current directory.
        std::string candidate = (directory.empty() ? "." : directory) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) return "";
        start = end + 1;
    }
}

}  // namespace rivevare::bench
