// The help texts of the rivevare tool, kept in one table from which both the
// --help output and the man page are written.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace rivevare::cli {

struct OptionHelp {
    std::string_view spelling;  // "--int NAME=VALUE"
    std::string_view text;
};

// Description texts are paragraphs separated by blank lines; lines indented
// by four blanks are examples, shown as they are.
struct CommandHelp {
    std::string_view name;  // "eval", "keywords compile"; empty for the tool itself
    std::string_view synopsis;
    std::string_view summary;
    std::string_view description;
    std::span<const OptionHelp> options;
};

std::string_view Version();
const CommandHelp& ToolHelp();
std::span<const CommandHelp> CommandHelps();
const CommandHelp* FindHelp(std::string_view name);
std::string_view ExitStatusHelp();
std::string_view CharacterSetHelp();
// A summary as a sentence of its own: capitalised, with a full stop.
std::string Sentence(std::string_view summary);

// The text that --help prints.
void PrintHelp(std::ostream& out, const CommandHelp& help);

}  // namespace rivevare::cli
