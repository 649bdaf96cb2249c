// Lines from the standard input: edited with history on a terminal (libedit
// or GNU readline, whichever the tool was built with), read plainly otherwise.
#pragma once

#include <optional>
#include <string>

namespace rivevare::cli {

class LineReader {
public:
    explicit LineReader(std::string prompt);

    // The next line without its line end; nullopt at the end of the input.
    std::optional<std::string> Next();
    bool interactive() const noexcept { return interactive_; }

private:
    std::string prompt_;
    bool interactive_;
};

}  // namespace rivevare::cli
