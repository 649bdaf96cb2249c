#include "line_reader.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#if defined(RIVEVARE_WITH_LIBEDIT)
#include <editline/readline.h>
#define RIVEVARE_LINE_EDITING 1
#elif defined(RIVEVARE_WITH_READLINE)
#include <readline/history.h>
#include <readline/readline.h>
#define RIVEVARE_LINE_EDITING 1
#endif

namespace rivevare::cli {

LineReader::LineReader(std::string prompt)
    : prompt_(std::move(prompt)), interactive_(isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {}

std::optional<std::string> LineReader::Next() {
#ifdef RIVEVARE_LINE_EDITING
    if (interactive_) {
        char* text = readline(prompt_.c_str());
        if (text == nullptr) return std::nullopt;
        std::string line(text);
        std::free(text);
        if (!line.empty()) add_history(line.c_str());
        return line;
    }
#endif
    if (interactive_) std::cout << prompt_ << std::flush;
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace rivevare::cli
