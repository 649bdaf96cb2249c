// rivevare repl: a calculator on one script object.
#include <cstdio>
#include <rivevare/rivevare.hpp>
#include <string>

#include "commands.h"
#include "help.h"
#include "line_reader.h"

namespace rivevare::cli {
namespace {

// The calculator's one keyword.
constexpr int16_t kLetToken = RV_TOKEN_FIRST_KEYWORD;

constexpr std::string_view kForms =
    "let NAME = EXPR   stores the value of EXPR in the real variable NAME\n"
    "EXPR              prints the value of EXPR, or its error\n"
    ":vars             lists the variables with their values\n"
    ":help             lists these forms\n"
    ":quit             ends, as does the end of the input\n";

struct Assignment {
    std::string name;
    std::string expression;
    std::string problem;  // why the line is no good assignment
};

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsNameChar(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// Only names that an expression can read back: a letter or underscore first,
// then letters, digits and underscores.
bool IsReadableName(std::string_view name) {
    if (name.empty() || !(IsAsciiLetter(name.front()) || name.front() == '_')) return false;
    for (char c : name)
        if (!IsNameChar(c)) return false;
    return true;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// "let NAME = EXPR", taken apart with the tokenizer; nullopt when the line
// does not begin with LET.
std::optional<Assignment> ParseAssignment(const std::string& line) {
    int16_t pos = 0;
    if (next_token(pos, line).code != kLetToken) return std::nullopt;
    Token name = next_token(pos, line);
    if (name.code == NT_BUILTIN) return Assignment{{}, {}, name.text + " is a built-in function"};
    if ((name.code != NT_VARIABLE && name.code != NT_NOT_A_TOKEN) || !IsReadableName(name.text))
        return Assignment{{}, {}, "expected let NAME = EXPR, with a NAME of letters, digits and "
                                  "underscores"};
    if (next_token(pos, line).code != RV_OP_EQUALS)
        return Assignment{{}, {}, "expected '=' after " + name.text};
    std::string expression = pos < 0 ? std::string() : line.substr(pos);
    if (expression.find_first_not_of(" \t") == std::string::npos)
        return Assignment{{}, {}, "expected an expression after '='"};
    return Assignment{Upper(name.text), expression, {}};
}

// The error's message, and the expression with a caret under where it was found.
void PrintError(std::string_view expression, int16_t code, const std::string& message, int16_t position) {
    std::printf("error %d: %s\n", code, message.c_str());
    std::fputs(Caret(expression, position).c_str(), stdout);
}

// The value goes into the variable exactly as the evaluation made it: a
// known variable takes it as it is, a new one is added as a real variable
// with the shortest text that reads back the same, so that a failed
// evaluation adds nothing.
void Assign(const Assignment& assignment) {
    std::optional<EvalError> error;
    if (get_variable(assignment.name).type >= 0) {
        error = assign(assignment.name, assignment.expression);
    } else if (TextValue value = evaluate_text(assignment.expression); value.ok()) {
        int16_t code = add_variable(assignment.name, VarType::real, value.text);
        if (code < 0) {
            std::printf("error: %s: %s (code %d)\n", assignment.name.c_str(),
                        std::string(VariableRefusal(code)).c_str(), code);
            return;
        }
    } else {
        error = value.error;
    }
    if (error) return PrintError(assignment.expression, to_code(error->code), error->message, error->position);
    std::printf("%s = %s\n", assignment.name.c_str(), get_variable(assignment.name).text.c_str());
}

void ListVariables() {
    int16_t count = variable_count();
    if (count == 0) std::printf("no variables\n");
    for (int16_t place = 1; place <= count; ++place) {
        std::string name = peek_variable(place).text;
        std::printf("%s = %s\n", name.c_str(), get_variable(name).text.c_str());
    }
}

// Answers one line; false when the session ends.
bool Answer(const std::string& line) {
    if (line.find_first_not_of(" \t") == std::string::npos) return true;
    if (line == ":quit" || line == ":q") return false;
    if (line == ":vars") {
        ListVariables();
    } else if (line == ":help") {
        std::fputs(std::string(kForms).c_str(), stdout);
    } else if (line.front() == ':') {
        std::printf("unknown command %s; :help lists the forms\n", line.c_str());
    } else if (std::optional<Assignment> assignment = ParseAssignment(line)) {
        if (assignment->problem.empty())
            Assign(*assignment);
        else
            std::printf("error: %s\n", assignment->problem.c_str());
    } else {
        Evaluation result = evaluate(line);
        if (result.ok())
            std::printf("%s\n", result.value.c_str());
        else
            PrintError(line, result.code, result.message, result.place.position);
    }
    return true;
}

}  // namespace

int RunRepl(const Invocation& invocation) {
    std::optional<ParsedArgs> parsed = ParseArgs(invocation, {});
    if (!parsed) return kUsage;
    if (parsed->help) return ShowHelp(invocation.command);
    if (!parsed->operands.empty()) return UsageError(invocation.command, "takes no arguments");

    ScriptObject object;
    if (!object || add_keyword("LET", kLetToken) < 0) {
        Report(invocation.command, "no script object could be created");
        return kFailed;
    }
    LineReader reader("> ");
    if (reader.interactive())
        std::printf("rivevare %s calculator; :help lists the forms\n",
                    std::string(Version()).c_str());
    while (std::optional<std::string> line = reader.Next()) {
        if (!Answer(*line)) break;
        std::fflush(stdout);
    }
    return kSuccess;
}

}  // namespace rivevare::cli
