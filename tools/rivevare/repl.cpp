// rivevare repl: a calculator on one script object.
#include <cstdio>
#include <rivevare/rivevare.hpp>
#include <string>

#include "commands.h"
#include "help.h"
#include "line_reader.h"
#include "terminal_text.h"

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

constexpr std::string_view kCommand = "repl";

// What answering a line came to.
enum class Answer { given, failed, quit };

Answer Evaluate(const std::string& expression) {
    Evaluation result = evaluate(expression);
    if (!result.ok()) {
        ReportEvaluationError(kCommand, expression, result.message, result.code, expression,
                              result.place.position);
        return Answer::failed;
    }
    PrintLine(result.value);
    return Answer::given;
}

// The value goes into the variable exactly as the evaluation made it: a
// known variable takes it as it is, a new one is added as a real variable
// with the shortest text that reads back the same, so that a failed
// evaluation adds nothing.
Answer Assign(const Assignment& assignment) {
    std::optional<EvalError> error;
    int16_t code = 0;
    if (get_variable(assignment.name).type >= 0) {
        error = assign(assignment.name, assignment.expression);
    } else if (TextValue value = evaluate_text(assignment.expression); value.ok()) {
        code = add_variable(assignment.name, VarType::real, value.text);
    } else {
        error = value.error;
    }
    if (error) {
        ReportEvaluationError(kCommand, assignment.expression, error->message, to_code(error->code),
                              assignment.expression, error->position);
        return Answer::failed;
    }
    if (code < 0) {
        Report(kCommand, ToTerminal(assignment.name) + ": " + std::string(VariableRefusal(code)) +
                             " (code " + std::to_string(code) + ")");
        return Answer::failed;
    }
    PrintLine(assignment.name + " = " + get_variable(assignment.name).text);
    return Answer::given;
}

void ListVariables() {
    int16_t count = variable_count();
    if (count == 0) std::printf("no variables\n");
    for (int16_t place = 1; place <= count; ++place) {
        std::string name = peek_variable(place).text;
        PrintLine(name + " = " + get_variable(name).text);
    }
}

Answer AnswerLine(const std::string& line) {
    if (line.find_first_not_of(" \t") == std::string::npos) return Answer::given;
    if (line == ":quit" || line == ":q") return Answer::quit;
    if (line == ":vars") {
        ListVariables();
        return Answer::given;
    }
    if (line == ":help") {
        std::fputs(std::string(kForms).c_str(), stdout);
        return Answer::given;
    }
    if (line.front() == ':') {
        Report(kCommand, "unknown command " + ToTerminal(line) + "; :help lists the forms");
        return Answer::failed;
    }
    std::optional<Assignment> assignment = ParseAssignment(line);
    if (!assignment) return Evaluate(line);
    if (!assignment->problem.empty()) {
        Report(kCommand, ToTerminal(assignment->problem));
        return Answer::failed;
    }
    return Assign(*assignment);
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
        std::printf("rivevare %s calculator; :help lists the forms\n", rv_version());
    bool failed = false;
    for (;;) {
        std::optional<std::string> line = reader.Next();
        if (!line) {
            if (reader.interactive()) std::printf("\n");  // after the prompt that Ctrl-D ended
            break;
        }
        std::optional<std::string> text = LibraryText(kCommand, *line);
        Answer answer = text ? AnswerLine(*text) : Answer::failed;
        std::fflush(stdout);
        // A failed write of the output is reported when the command ends.
        if (answer == Answer::quit || std::ferror(stdout)) break;
        failed = failed || answer == Answer::failed;
    }
    if (std::optional<std::string> problem = StandardInputError()) {
        Report(invocation.command, *problem);
        return kFailed;
    }
    // On a terminal every error was seen as it came.
    return failed && !reader.interactive() ? kFailed : kSuccess;
}

}  // namespace rivevare::cli
