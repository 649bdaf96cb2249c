/*
 * Reads the arguments of the rivevare commands and words what the tool reports. Arguments are
 * split into operands, options and a help flag, and their values are then checked or turned into
 * numbers, assignments and library text. Functions that return an empty optional on bad input
 * differ in one point: ParseArgs and LibraryText have reported the problem by then, while
 * SplitAssignment and ParseInt16 leave that to the caller. Reports go to stderr under the
 * command's name, help and results to stdout. Text from the user passes through LibraryText on its
 * way to the library, and PrintLine and the evaluation report pass theirs through ToTerminal.
 */
#include "cli.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <rivevare/rivevare.hpp>

#include "help.h"
#include "terminal_text.h"

namespace rivevare::cli {
namespace {

// The result points into the caller's table, and the first entry wins if a name is there twice.
const OptionDef* FindOption(std::span<const OptionDef> options, std::string_view name) {
    for (const OptionDef& option : options)
        if (option.name == name) return &option;
    return nullptr;
}

}  // namespace

// Appended rather than "'" + text: GCC 12 warns falsely (-Wrestrict) on the
// insertion that operator+ does when the left side is a literal.
std::string Quoted(std::string_view text) { return std::string("'").append(text).append("'"); }

std::optional<ParsedArgs> ParseArgs(const Invocation& invocation, std::span<const OptionDef> options) {
    ParsedArgs parsed;
    bool options_ended = false;
    for (std::size_t i = 0; i < invocation.args.size(); ++i) {
        std::string_view arg = invocation.args[i];
        // Just "-h" and what begins with "--" are options, so a negative number such as -5 stays
        // an operand.
        bool is_option = !options_ended && (arg.substr(0, 2) == "--" || arg == "-h");
        if (!is_option) {
            parsed.operands.push_back(arg);
            continue;
        }
        // The first "--" is dropped. A later one is an operand, because options_ended is set by
        // then.
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            // Parsing goes on, so a wrong option after --help still makes the whole parse fail.
            parsed.help = true;
            continue;
        }
        // The name ends at the first '=': "--opt=A=1" gives "--opt" and the value "A=1". Without a
        // '=' the position is npos and substr takes the whole argument.
        std::size_t equals = arg.find('=');
        std::string_view name = arg.substr(0, equals);
        const OptionDef* option = FindOption(options, name);
        if (option == nullptr) {
            UsageError(invocation.command, "unknown option " + Quoted(name));
            return std::nullopt;
        }
        if (!option->takes_value) {
            if (equals != std::string_view::npos) {
                UsageError(invocation.command, "option " + Quoted(name) + " takes no value");
                return std::nullopt;
            }
            parsed.options.emplace_back(name, std::string_view{});
        } else if (equals != std::string_view::npos) {
            // "--opt=" gives an empty value and does not reach for the next argument.
            parsed.options.emplace_back(name, arg.substr(equals + 1));
        } else if (i + 1 < invocation.args.size()) {
            // Takes the next argument whatever it looks like, even "--" or "--help", and steps
            // over it so that it is not read again.
            parsed.options.emplace_back(name, invocation.args[++i]);
        } else {
            UsageError(invocation.command, "option " + Quoted(name) + " needs a value");
            return std::nullopt;
        }
    }
    return parsed;
}

// Returns the exit code, so that a command can report and return in one statement.
int UsageError(std::string_view command, std::string_view message) {
    Report(command, message);
    std::string full = command.empty() ? "rivevare" : "rivevare " + std::string(command);
    std::fprintf(stderr, "Try '%s --help'.\n", full.c_str());
    return kUsage;
}

void Report(std::string_view command, std::string_view message) {
    std::fflush(stdout);  // keep the report after what was printed before it
    std::string head = command.empty() ? "rivevare" : "rivevare " + std::string(command);
    // A string_view need not end in a NUL, so the length is passed along with the pointer.
    std::fprintf(stderr, "%s: %.*s\n", head.c_str(), static_cast<int>(message.size()),
                 message.data());
}

int ShowHelp(std::string_view command) {
    // An empty command means the tool itself; any other must be one that FindHelp has a text for.
    const CommandHelp* help = command.empty() ? &ToolHelp() : FindHelp(command);
    PrintHelp(std::cout, *help);
    return kSuccess;
}

std::optional<std::pair<std::string_view, std::string_view>> SplitAssignment(std::string_view text) {
    std::size_t equals = text.find('=');
    // An empty name is refused but an empty value is not: "A=" gives "A" and "". The parts are
    // views into text, which must outlive them.
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    return std::pair{text.substr(0, equals), text.substr(equals + 1)};
}

std::optional<int16_t> ParseInt16(std::string_view text) {
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int16_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" is refused, and so is "32768", which is out of
    // range for int16_t.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string_view VariableRefusal(int16_t code) {
    switch (code) {
        case RV_VAR_TABLE_FULL: return "the variable table is full";
        case RV_VAR_BAD_CHARACTER: return "the name holds a blank or an operator character";
        case RV_VAR_NAME_IN_USE: return "the name is in use already";
        case RV_VAR_NAME_TOO_LONG: return "the name is longer than 16 characters";
        case RV_VAR_BAD_TYPE: return "the type is not one of 0 to 6";
        case RV_VAR_BAD_NUMBER: return "the value is not a number of the variable's type";
        case RV_VAR_VALUE_TOO_LONG: return "the value is longer than 255 characters";
        default: return "refused";
    }
}

std::string_view KeywordRefusal(int16_t code) {
    switch (code) {
        case RV_KEYWORD_TABLE_FULL: return "the keyword table holds 256 keywords already";
        case RV_KEYWORD_BAD_NAME: return "not a keyword name (letters, digits and underscores, not starting with a digit)";
        case RV_KEYWORD_NAME_TAKEN: return "the name stands for a token already";
        case RV_KEYWORD_NAME_TOO_LONG: return "the name is longer than 16 characters";
        case RV_KEYWORD_TOKEN_TOO_LOW: return "the token is below 32";
        default: return "refused";
    }
}

// An empty result means that the variables were added; otherwise it holds the exit code the
// command should end with.
std::optional<int> AddVariableOptions(std::string_view command, const ParsedArgs& parsed) {
    // The form of the assignments is checked in a pass of its own, so that a malformed one is
    // reported before any variable has been added.
    for (const auto& [option, value] : parsed.options) {
        if ((option == kIntOption.name || option == kRealOption.name) && !SplitAssignment(value))
            return UsageError(command, Quoted(std::string(option) + " " + std::string(value)) +
                                           ": expected NAME=VALUE");
    }
    for (const auto& [option, value] : parsed.options) {
        if (option != kIntOption.name && option != kRealOption.name) continue;
        // Must live as long as name and text below, which are views into it.
        std::optional<std::string> assignment = LibraryText(command, value);
        if (!assignment) return kUsage;
        // Relies on the first pass having found a name and a '=', and on the conversion keeping
        // them.
        auto [name, text] = *SplitAssignment(*assignment);
        int16_t type = option == kIntOption.name ? var_type::integer : var_type::real;
        int16_t code = add_variable(name, type, text);
        if (code < 0) {
            Report(command, std::string(option) + " " + std::string(value) + ": " +
                                std::string(VariableRefusal(code)) + " (code " +
                                std::to_string(code) + ")");
            // The assignment was well formed and the library turned it down, so this is a failure
            // and not a usage error. Variables added before it stay.
            return kFailed;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LibraryText(std::string_view command, std::string_view text) {
    std::string problem;
    std::optional<std::string> converted = ToLibrary(text, problem);
    if (!converted) Report(command, Quoted(text) + ": " + problem);
    return converted;
}

void PrintLine(std::string_view text) { std::printf("%s\n", ToTerminal(text).c_str()); }

void ReportEvaluationError(std::string_view command, std::string_view expression,
                           std::string_view message, int16_t code, std::string_view placed_in,
                           int16_t position) {
    std::string report = expression.empty() ? std::string() : std::string(expression) + ": ";
    report += std::string(message) + " (error " + std::to_string(code) + ")";
    // Report prints the bytes as they are, so the conversion for the terminal has to happen here.
    Report(command, ToTerminal(report));
    // fputs and not printf, since the text shown may hold a percent sign. Without a position Caret
    // gives an empty string and nothing is printed.
    std::fputs(Caret(placed_in, position).c_str(), stderr);
}

// position counts from 1: 3 puts two characters of gap before the caret, under the third
// character. Both lines start with the same two blanks. A position past the end of the text is
// padded with blanks, and 0 or less means there is no place to show.
std::string Caret(std::string_view text, int16_t position) {
    if (position <= 0) return {};
    // A tab stays a tab under the text, so that the caret lines up with it.
    std::string gap;
    for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(position); ++i)
        gap += i < text.size() && text[i] == '\t' ? '\t' : ' ';
    return "  " + ToTerminal(text) + "\n  " + gap + "^\n";
}

}  // namespace rivevare::cli
