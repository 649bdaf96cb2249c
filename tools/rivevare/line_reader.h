// Lines from the standard input: edited with history on a terminal (libedit
// or GNU readline, whichever the tool was built with), read plainly otherwise.
#pragma once

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

namespace rivevare::cli {

// Input lines are cut here: far longer than any line that the library takes
// apart (32767 characters), and short enough that an input without line ends
// cannot fill the memory.
constexpr std::size_t kMaxLineSize = 1 << 20;

// A line of a stream without its line end or a '\r' before it; of a line
// longer than kMaxLineSize the rest is read and dropped, and cut is set.
struct StreamLine {
    std::string text;
    bool cut = false;
};
// The next line; nullopt at the end of the stream or when reading fails.
std::optional<StreamLine> ReadStreamLine(std::FILE* stream);
// Why the standard input stopped giving lines, when a read failed (a closed
// descriptor, a directory): "standard input: cannot be read: CAUSE"; nullopt
// at its end.  Asked as soon as the last line was read, so that the cause is
// the failed read's.
std::optional<std::string> StandardInputError();

class LineReader {
public:
    // On a terminal, Ctrl-C (SIGINT) cancels the line being typed instead of
    // ending the program, until the reader is destroyed.
    explicit LineReader(std::string prompt);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its line end; an empty line when Ctrl-C
    // cancelled it; nullopt at the end of the input (Ctrl-D on a terminal).
    std::optional<std::string> Next();
    bool interactive() const noexcept { return interactive_; }

private:
    std::optional<std::string> NextPlain();

    std::string prompt_;
    bool interactive_;
    struct sigaction previous_interrupt_ {};
};

}  // namespace rivevare::cli
