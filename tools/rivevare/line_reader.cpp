/*
 * Gives input lines one at a time, through an editing library when one is built in and both
 * standard input and output are terminals, else through stdio. An interactive LineReader catches
 * SIGINT with a handler that only sets a flag. Next clears the flag, reads, and checks it when no
 * line came, to tell a cancelled line (empty) from the end of the input (nullopt). Flag and signal
 * action belong to the whole process, and the destructor puts the former action back.
 */
#include "line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(RIVEVARE_WITH_LIBEDIT)
#include <editline/readline.h>
#define RIVEVARE_LINE_EDITING 1
#elif defined(RIVEVARE_WITH_READLINE)
#include <readline/history.h>
#include <readline/readline.h>
#define RIVEVARE_LINE_EDITING 1
#endif

namespace rivevare::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

// Without SA_RESTART, so that the read waiting for the line is interrupted.
struct sigaction CatchInterrupts() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    struct sigaction previous {};
    sigaction(SIGINT, &action, &previous);
    return previous;
}

// The end of the cancelled line, which the terminal still shows.
std::string Cancelled() {
    std::fputs("\n", stdout);
    std::fflush(stdout);
    return {};
}


#if defined(RIVEVARE_WITH_READLINE)
// GNU readline reads on after a signal; a Ctrl-C instead ends the line, emptied.
int ReadKey(std::FILE* in) {
    for (;;) {
        unsigned char key;
        ssize_t got = read(fileno(in), &key, 1);
        if (got == 1) return key;
        // Zero bytes mean the end of the input. Only an interrupted read is tried again, and a
        // signal other than SIGINT just loops.
        if (got == 0 || errno != EINTR) return EOF;
        if (interrupted) {
            rl_replace_line("", 0);
            return '\n';
        }
    }
}
#endif

}  // namespace

// A last line without '\n' is still returned, and the call after it gives nullopt. A bare '\n'
// gives an empty text.
std::optional<StreamLine> ReadStreamLine(std::FILE* stream) {
    StreamLine line;
    int c = std::getc(stream);
    if (c == EOF) return std::nullopt;
    for (; c != EOF && c != '\n'; c = std::getc(stream)) {
        if (line.text.size() < kMaxLineSize)
            line.text += static_cast<char>(c);
        else
            line.cut = true;
    }
    // In a cut line the last character kept is not the one before the line end, so a '\r' there is
    // content and stays.
    if (!line.cut && !line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    return line;
}

std::optional<std::string> StandardInputError() {
    if (!std::ferror(stdin)) return std::nullopt;
    return std::string("standard input: cannot be read: ") + std::strerror(errno);
}

LineReader::LineReader(std::string prompt)
    : prompt_(std::move(prompt)), interactive_(isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    if (!interactive_) return;
    previous_interrupt_ = CatchInterrupts();
#ifdef RIVEVARE_LINE_EDITING
    // Keeps the library from putting its own SIGINT handler in place of OnInterrupt.
    rl_catch_signals = 0;
#endif
#if defined(RIVEVARE_WITH_READLINE)
    rl_getc_function = ReadKey;
#endif
}

LineReader::~LineReader() {
    if (interactive_) sigaction(SIGINT, &previous_interrupt_, nullptr);
}

std::optional<std::string> LineReader::Next() {
    // A Ctrl-C pressed between two lines must not make the next end of input look like a cancelled
    // line.
    interrupted = 0;
#ifdef RIVEVARE_LINE_EDITING
    if (interactive_) {
        char* text = readline(prompt_.c_str());
        // libedit gives no line when interrupted.
        if (text == nullptr && interrupted) return Cancelled();
        if (text == nullptr) return std::nullopt;
        // The text that readline returns is the caller's to free, so it is copied first.
        std::string line(text);
        std::free(text);
        if (!line.empty()) add_history(line.c_str());
        return line;
    }
#endif
    return NextPlain();
}

std::optional<std::string> LineReader::NextPlain() {
    if (interactive_) {
        std::fputs(prompt_.c_str(), stdout);
        std::fflush(stdout);
    }
    std::optional<StreamLine> line = ReadStreamLine(stdin);
    if (!line && interrupted) {
        // The interrupted read left the error mark on stdin, which StandardInputError would later
        // report as a failed read.
        std::clearerr(stdin);
        return Cancelled();
    }
    if (!line) return std::nullopt;
    return std::move(line->text);
}

}  // namespace rivevare::cli
