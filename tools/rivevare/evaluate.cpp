// rivevare eval and rivevare test.
#include <array>
#include <cstdio>
#include <rivevare/rivevare.hpp>

#include "commands.h"
#include "items.h"
#include "terminal_text.h"

namespace rivevare::cli {
namespace {

constexpr OptionDef kVariableSpecs[] = {kIntOption, kRealOption};

// The exit statuses of test, as test(1) has them.
constexpr int kHolds = kSuccess;
constexpr int kDoesNotHold = kFailed;
constexpr int kNotTested = kUsage;

// The characters of the comparison operators, which an expression cannot use.
constexpr std::string_view kOperatorChars = "=<>!";
constexpr std::string_view kBlanks = " \t";

// Parses the arguments and creates the script object with its variables;
// nullopt to go on, or the exit status.
std::optional<int> Prepare(const Invocation& invocation, ParsedArgs& parsed,
                           const ScriptObject& object) {
    std::optional<ParsedArgs> args = ParseArgs(invocation, kVariableSpecs);
    if (!args) return kUsage;
    parsed = std::move(*args);
    if (parsed.help) return ShowHelp(invocation.command);
    if (!object) {
        Report(invocation.command, "no script object could be created");
        return kFailed;
    }
    return AddVariableOptions(invocation.command, parsed);
}

std::string_view Trimmed(std::string_view text) {
    std::size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(kBlanks) + 1 - start);
}

// A line "LEFT OP RIGHT": OP is the first run of comparison characters,
// blanks around the three are dropped.  nullopt when the line has no OP.
std::optional<std::array<std::string, 3>> SplitComparison(std::string_view line) {
    std::size_t op = line.find_first_of(kOperatorChars);
    if (op == std::string_view::npos) return std::nullopt;
    std::size_t right = std::min(line.find_first_not_of(kOperatorChars, op), line.size());
    return std::array<std::string, 3>{std::string(Trimmed(line.substr(0, op))),
                                      std::string(line.substr(op, right - op)),
                                      std::string(Trimmed(line.substr(right)))};
}

// The side of "LEFT OP RIGHT" that an error's place counts in.
std::string_view SideAt(const std::array<std::string, 3>& sides, Input input) {
    switch (input) {
        case Input::left: return sides[0];
        case Input::op: return sides[1];
        case Input::right: return sides[2];
        default: return {};
    }
}

int Compare(std::string_view command, const std::array<std::string, 3>& sides) {
    Comparison result = compare(sides[0], sides[1], sides[2]);
    if (result.tested) {
        PrintLine(result.holds ? "true" : "false");
        return result.holds ? kHolds : kDoesNotHold;
    }
    std::string comparison(Trimmed(sides[0] + " " + sides[1] + " " + sides[2]));
    // Nothing pending: the texts were too long to be looked at.
    if (result.error.code == 0)
        Report(command, "not tested: an expression of 256 characters or more, or an operator of 3 or more");
    else
        ReportEvaluationError(command, comparison, result.error.message, result.error.code,
                              SideAt(sides, result.place.input), result.place.position);
    return kNotTested;
}

}  // namespace

int RunEval(const Invocation& invocation) {
    ScriptObject object;
    ParsedArgs parsed;
    if (std::optional<int> status = Prepare(invocation, parsed, object)) return *status;
    return ForEachItem(invocation.command, parsed.operands, [&](const std::string& expression) {
        Evaluation result = evaluate(expression);
        if (result.ok()) {
            PrintLine(result.value);
            return kSuccess;
        }
        ReportEvaluationError(invocation.command, expression, result.message, result.code, expression,
                              result.place.position);
        return kFailed;
    });
}

int RunTest(const Invocation& invocation) {
    ScriptObject object;
    ParsedArgs parsed;
    if (std::optional<int> status = Prepare(invocation, parsed, object)) return *status;
    if (!parsed.operands.empty()) {
        if (parsed.operands.size() != 3) return UsageError(invocation.command, "expected LEFT OP RIGHT");
        std::array<std::string, 3> sides;
        for (std::size_t i = 0; i < sides.size(); ++i) {
            std::optional<std::string> side = LibraryText(invocation.command, parsed.operands[i]);
            if (!side) return kNotTested;
            sides[i] = std::move(*side);
        }
        return Compare(invocation.command, sides);
    }
    return ForEachItem(invocation.command, {}, [&](const std::string& line) {
        std::optional<std::array<std::string, 3>> sides = SplitComparison(line);
        if (sides) return Compare(invocation.command, *sides);
        Report(invocation.command, Quoted(ToTerminal(line)) + ": expected LEFT OP RIGHT");
        return kNotTested;
    });
}

}  // namespace rivevare::cli
