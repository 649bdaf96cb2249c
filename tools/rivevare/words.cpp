// rivevare words: the words of lines as PARSESTR takes them.
#include <cstdio>
#include <rivevare/rivevare.hpp>

#include "commands.h"
#include "items.h"
#include "terminal_text.h"

namespace rivevare::cli {
namespace {

constexpr OptionDef kSpecs[] = {{"--delimiters", true}};

void PrintWords(std::string_view line, std::string_view delimiters) {
    int16_t pos = 0;
    for (int number = 1;; ++number) {
        // The call moves pos past the word it returns and makes it negative when no word is left,
        // so pos is tested before anything is printed.
        std::string word = parse_word(pos, line, delimiters);
        if (pos < 0) break;
        // The start is the end less the length: a word of 3 ending at 7 starts at 4. The length is
        // taken before ToTerminal, which can add bytes.
        std::printf("%3d  %5d  %s\n", number, pos - static_cast<int>(word.size()),
                    ToTerminal(word).c_str());
    }
}

}  // namespace

int RunWords(const Invocation& invocation) {
    std::optional<ParsedArgs> parsed = ParseArgs(invocation, kSpecs);
    if (!parsed) return kUsage;
    if (parsed->help) return ShowHelp(invocation.command);

    std::string_view given = " \t";
    // The last value wins. No name is tested because --delimiters is the only entry in kSpecs; a
    // further option would need a test here.
    for (const auto& [option, value] : parsed->options) given = value;
    if (given.empty())
        return UsageError(invocation.command, "--delimiters needs at least one character");
    std::optional<std::string> delimiters = LibraryText(invocation.command, given);
    if (!delimiters) return kUsage;

    ScriptObject object;
    bool first = true;
    return ForEachItem(invocation.command, parsed->operands, [&](const std::string& line) {
        if (!first) std::printf("\n");
        first = false;
        PrintWords(line, *delimiters);
        return kSuccess;
    });
}

}  // namespace rivevare::cli
