// rivevare tokens: the rows of NEXTTOKEN for each line.
#include <algorithm>
#include <cstdio>
#include <rivevare/rivevare.hpp>
#include <string>

#include "commands.h"
#include "items.h"
#include "keyword_files.h"
#include "terminal_text.h"

namespace rivevare::cli {
namespace {

// The width of the class column: "NOT A TOKEN" and "NO KEYWORDS" are the
// longest names.
constexpr std::size_t kClassWidth = 11;

constexpr OptionDef kSpecs[] = {
    {"--keywords", true}, {"--keyword", true}, kIntOption, kRealOption, {"--alpha", false},
};

// NEXTTOKEN skips the token delimiters before a token; its start is the first
// other character from the position the call began at.
int StartOf(std::string_view line, int16_t from, std::string_view delimiters) {
    // A negative position is no index into the line; the cast below would make it a huge one, so
    // it is returned as it is.
    if (from < 0) return from;
    std::size_t start = static_cast<std::size_t>(from);
    while (start < line.size() && delimiters.find(line[start]) != std::string_view::npos) ++start;
    // When only delimiters remain, this is the length of the line.
    return static_cast<int>(start);
}

// Prints the rows of one line; false when the object had no keywords.
bool PrintTokens(std::string_view line, std::string_view delimiters) {
    // Where the search for the current token began: 0 for the first, then the position the
    // previous token left. With blanks as delimiters and "ab  cd", a position of 2 after "ab"
    // makes StartOf report 4 for "cd".
    int16_t before = 0;
    for (const Token& token : tokens(line)) {
        std::string name = code_string(token.code);
        // The name is padded only when text follows, so a row without text has no trailing blanks.
        // The max keeps resize from cutting a name longer than the column.
        if (!token.text.empty()) name.resize(std::max(name.size(), kClassWidth), ' ');
        std::printf("%5d  %6d  %s%s%s\n", StartOf(line, before, delimiters), token.code,
                    name.c_str(), token.text.empty() ? "" : "  ", ToTerminal(token.text).c_str());
        // The row is printed before the loop stops, so the output still shows why the line ended.
        if (token.code == NT_NO_KEYWORDS) return false;
        before = token.pos;
    }
    return true;
}

// Works in three passes: check the form of every --keyword, load the files, then add the single
// keywords. A malformed --keyword is thus reported before any file is read, and single keywords
// are added after those from files whatever the order on the command line. nullopt means go on; a
// value is the exit status.
std::optional<int> DefineKeywords(std::string_view command, const ParsedArgs& parsed) {
    for (const auto& [option, value] : parsed.options) {
        if (option != "--keyword") continue;
        auto assignment = SplitAssignment(value);
        if (!assignment || !ParseInt16(assignment->second))
            return UsageError(command, "'--keyword " + std::string(value) +
                                           "': expected NAME=TOKEN with a TOKEN from -32768 to 32767");
    }
    for (const auto& [option, value] : parsed.options) {
        if (option != "--keywords") continue;
        if (std::optional<std::string> problem = LoadKeywordFile(value)) {
            Report(command, *problem);
            return kFailed;
        }
    }
    for (const auto& [option, value] : parsed.options) {
        if (option != "--keyword") continue;
        std::optional<std::string> keyword = LibraryText(command, value);
        if (!keyword) return kUsage;
        // Both dereferences rely on the first pass having accepted the same value; conversion
        // leaves "=" and the digits as they were.
        auto [name, token] = *SplitAssignment(*keyword);
        int16_t code = add_keyword(name, *ParseInt16(token));
        if (code < 0) {
            Report(command, "--keyword " + std::string(value) + ": " +
                                std::string(KeywordRefusal(code)) + " (code " +
                                std::to_string(code) + ")");
            return kFailed;
        }
    }
    return std::nullopt;
}

// A word of one character is looked up only among the operator characters,
// so a keyword of one character is never found.
void WarnOfShortKeywords(std::string_view command) {
    for (int16_t n = 1; n <= keyword_count(); ++n) {
        // The name is in Windows-1252, where a character is one byte, so size() counts characters
        // even for a letter that takes two bytes in UTF-8.
        std::string name = keyword(n);
        if (name.size() == 1)
            Report(command, "warning: the keyword " + ToTerminal(name) +
                                " never matches: a word of one character is looked up only "
                                "among the operator characters");
    }
}

}  // namespace

int RunTokens(const Invocation& invocation) {
    std::optional<ParsedArgs> parsed = ParseArgs(invocation, kSpecs);
    if (!parsed) return kUsage;
    if (parsed->help) return ShowHelp(invocation.command);
    // The standard input can be read only once: a keyword file taken from it would leave nothing
    // for the lines, which come from there too when no operands are given.
    for (const auto& [option, value] : parsed->options)
        if (option == "--keywords" && value == "-" && parsed->operands.empty())
            return UsageError(invocation.command,
                              "--keywords - reads the standard input: give the LINEs as arguments");

    // Must exist before the keywords, variables and alpha mode are set, and stay alive until the
    // last line is done; the calls that use it are not handed it.
    ScriptObject object;
    if (!object) {
        Report(invocation.command, "no script object could be created");
        return kFailed;
    }
    if (std::optional<int> status = DefineKeywords(invocation.command, *parsed)) return *status;
    if (std::optional<int> status = AddVariableOptions(invocation.command, *parsed)) return *status;
    for (const auto& option : parsed->options)
        if (option.first == "--alpha") set_alpha_mode(true);

    WarnOfShortKeywords(invocation.command);

    std::string delimiters = token_delimiters();
    bool keywords_known = true;
    bool first = true;
    int status = ForEachItem(invocation.command, parsed->operands, [&](const std::string& line) {
        if (!first) std::printf("\n");
        first = false;
        // PrintTokens stands on the left so that it runs for every line; the other way round, &&
        // would skip all lines after the first false.
        keywords_known = PrintTokens(line, delimiters) && keywords_known;
        return kSuccess;
    });
    // Tested after the loop, so the message appears once however many lines there were. The max
    // keeps a higher status from ForEachItem.
    if (!keywords_known) {
        Report(invocation.command, "no keywords are defined: give --keywords or --keyword");
        return std::max(status, kFailed);
    }
    return status;
}

}  // namespace rivevare::cli
