// What the commands of the rivevare tool share: exit codes, the command line
// parser, messages, and the options that add variables.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rivevare::cli {

constexpr int kSuccess = 0;
constexpr int kFailed = 1;  // an evaluation, comparison, lookup or file failed
constexpr int kUsage = 2;   // the command line or an input text cannot be used

// A command as invoked: its name for messages ("eval", "keywords dump") and
// the arguments after it.
struct Invocation {
    std::string_view command;
    std::span<const std::string_view> args;
};

struct OptionDef {
    std::string_view name;  // "--int"
    bool takes_value;
};

// Options in the order given (--name VALUE and --name=VALUE alike) and the
// other arguments.  "--" ends the options; "-h" and "--help" ask for help; an
// argument with a single leading minus ("-2*3") is an operand.
struct ParsedArgs {
    std::vector<std::pair<std::string_view, std::string_view>> options;
    std::vector<std::string_view> operands;
    bool help = false;
};

// Parses the arguments; on a usage error reports it and gives nullopt.
std::optional<ParsedArgs> ParseArgs(const Invocation& invocation, std::span<const OptionDef> options);

// Prints "rivevare COMMAND: message" and the hint to --help; gives kUsage.
int UsageError(std::string_view command, std::string_view message);
// Prints "rivevare COMMAND: message" on the standard error; the message is
// terminal text (see terminal_text.h).
void Report(std::string_view command, std::string_view message);
// Prints the command's --help text; gives kSuccess.
int ShowHelp(std::string_view command);

// The text in single quotes, for messages.
std::string Quoted(std::string_view text);

// NAME=VALUE split at the first '='; nullopt when there is none or NAME is empty.
std::optional<std::pair<std::string_view, std::string_view>> SplitAssignment(std::string_view text);
// A whole decimal number from -32768 to 32767.
std::optional<int16_t> ParseInt16(std::string_view text);

// The meaning of an ADDVARIABLE and an ADDKEYWORD refusal.
std::string_view VariableRefusal(int16_t code);
std::string_view KeywordRefusal(int16_t code);

// The --int and --real options: checks their form (a usage error gives
// kUsage), then adds each variable (a refusal gives kFailed).  nullopt when
// all were added.
std::optional<int> AddVariableOptions(std::string_view command, const ParsedArgs& parsed);
constexpr OptionDef kIntOption{"--int", true};
constexpr OptionDef kRealOption{"--real", true};

// Terminal text as the library takes it; when it cannot be converted, the
// reason is reported and nullopt given (a usage error).
std::optional<std::string> LibraryText(std::string_view command, std::string_view text);

// Prints library text on the standard output, with a line end.
void PrintLine(std::string_view text);

// Reports a failed evaluation on the standard error: "rivevare COMMAND:
// EXPRESSION: MESSAGE (error CODE)", the expression left out when empty,
// then, for a position other than 0, the text placed_in with a caret under
// the place of the error (Caret).  The texts are library text.  Every
// evaluation error of eval, test and repl is printed here.
void ReportEvaluationError(std::string_view command, std::string_view expression,
                           std::string_view message, int16_t code, std::string_view placed_in = {},
                           int16_t position = 0);

// Two lines that show where an error was found: the library text, then a
// caret under its character at position (from 1; the end + 1 for an error at
// the end), both indented by two blanks.  Empty for position 0.
std::string Caret(std::string_view text, int16_t position);

}  // namespace rivevare::cli
