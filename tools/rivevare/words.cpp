// rivevare words: the words of a line as PARSESTR takes them.
#include <cstdio>
#include <rivevare/rivevare.hpp>

#include "commands.h"

namespace rivevare::cli {
namespace {

constexpr OptionDef kSpecs[] = {{"--delimiters", true}};

}  // namespace

int RunWords(const Invocation& invocation) {
    std::optional<ParsedArgs> parsed = ParseArgs(invocation, kSpecs);
    if (!parsed) return kUsage;
    if (parsed->help) return ShowHelp(invocation.command);
    if (parsed->operands.size() != 1) return UsageError(invocation.command, "expected one LINE");

    std::string_view delimiters = " \t";
    for (const auto& [option, value] : parsed->options) delimiters = value;
    if (delimiters.empty())
        return UsageError(invocation.command, "--delimiters needs at least one character");

    ScriptObject object;
    std::string_view line = parsed->operands[0];
    int16_t pos = 0;
    for (int number = 1;; ++number) {
        std::string word = parse_word(pos, line, delimiters);
        if (pos < 0) break;
        std::printf("%3d  %5d  %s\n", number, pos - static_cast<int>(word.size()), word.c_str());
    }
    return kSuccess;
}

}  // namespace rivevare::cli
