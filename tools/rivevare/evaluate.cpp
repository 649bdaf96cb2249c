// rivevare eval and rivevare test.
#include <cstdio>
#include <rivevare/rivevare.hpp>

#include "commands.h"

namespace rivevare::cli {
namespace {

constexpr OptionDef kVariableSpecs[] = {kIntOption, kRealOption};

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

// The operand of "LEFT OP RIGHT" that an error's place counts in.
std::string_view TextAt(const std::vector<std::string_view>& operands, Input input) {
    switch (input) {
        case Input::left: return operands[0];
        case Input::op: return operands[1];
        case Input::right: return operands[2];
        default: return {};
    }
}

}  // namespace

int RunEval(const Invocation& invocation) {
    ScriptObject object;
    ParsedArgs parsed;
    if (std::optional<int> status = Prepare(invocation, parsed, object)) return *status;
    if (parsed.operands.empty()) return UsageError(invocation.command, "no expression given");

    int status = kSuccess;
    for (std::string_view expression : parsed.operands) {
        Evaluation result = evaluate(expression);
        if (result.ok()) {
            std::printf("%s\n", result.value.c_str());
            continue;
        }
        status = kFailed;
        Report(invocation.command,
               std::string(expression) + ": " + ErrorWithCode(result.message, result.code));
        std::fputs(Caret(expression, result.place.position).c_str(), stderr);
    }
    return status;
}

int RunTest(const Invocation& invocation) {
    ScriptObject object;
    ParsedArgs parsed;
    if (std::optional<int> status = Prepare(invocation, parsed, object)) return *status;
    if (parsed.operands.size() != 3)
        return UsageError(invocation.command, "expected LEFT OP RIGHT");

    Comparison result = compare(parsed.operands[0], parsed.operands[1], parsed.operands[2]);
    if (result.tested) {
        std::printf("%s\n", result.holds ? "true" : "false");
        return kSuccess;
    }
    // Nothing pending: the texts were too long to be looked at.
    if (result.error.code == 0)
        Report(invocation.command,
               "not tested: an expression of 256 characters or more, or an operator of 3 or more");
    else
        Report(invocation.command, ErrorWithCode(result.error.message, result.error.code));
    std::fputs(Caret(TextAt(parsed.operands, result.place.input), result.place.position).c_str(), stderr);
    return kFailed;
}

}  // namespace rivevare::cli
