// The help texts of every command and the --help layout.
#include "help.h"

#include <ostream>
#include <string>

#include "text_blocks.h"

namespace rivevare::cli {
namespace {

constexpr OptionHelp kHelpOption{"-h, --help", "shows this help and ends"};

constexpr OptionHelp kVariableOptions[] = {
    {"--int NAME=VALUE",
     "adds an integer variable (ADDVARIABLE type 2) such as n=42 or mask=$FF; may be repeated"},
    {"--real NAME=VALUE",
     "adds a real variable (ADDVARIABLE type 3) such as r=2.5 or big=1e30; may be repeated"},
    kHelpOption,
};

constexpr OptionHelp kToolOptions[] = {
    {"--version", "prints the version and ends"},
    kHelpOption,
};

constexpr OptionHelp kTokensOptions[] = {
    {"--keywords FILE.kw",
     "loads the keyword table from a keyword file (LOADKEYWORDS) before any --keyword is added; "
     "the library opens the file for reading and writing and takes names of at most 79 "
     "characters"},
    {"--keyword NAME=TOKEN",
     "adds a keyword with ADDKEYWORD; TOKEN is a number of 32 or more; may be repeated"},
    {"--int NAME=VALUE", "adds an integer variable, so that NAME is classified as VARIABLE"},
    {"--real NAME=VALUE", "adds a real variable, so that NAME is classified as VARIABLE"},
    {"--alpha",
     "switches alpha mode on (SETALPHAMODE): every letter is a token of its own, as in G-code "
     "words such as G01X10.5"},
    kHelpOption,
};

constexpr OptionHelp kWordsOptions[] = {
    {"--delimiters CHARS", "the characters that separate words; the default is a blank and a tab"},
    kHelpOption,
};

constexpr OptionHelp kHelpOnly[] = {kHelpOption};

constexpr CommandHelp kTool{
    "",
    "COMMAND [OPTION]... [ARGUMENT]...",
    "try out the calls of the script-support library librivevare",
    "rivevare runs the calls of librivevare on what is given on its command line: it evaluates "
    "expressions and comparisons, shows how the tokenizer and the word scanner take lines "
    "apart, compiles and lists keyword files, and offers an interactive calculator. It is "
    "meant for people who write hosts: what it prints is what the library's calls give.\n"
    "\n"
    "Every command works on a script object of its own, created when the command starts. "
    "'rivevare COMMAND --help' describes a command.",
    kToolOptions,
};

constexpr CommandHelp kCommands[] = {
    {"eval",
     "[--int NAME=VALUE]... [--real NAME=VALUE]... EXPR...",
     "evaluate numeric expressions",
     "Evaluates each EXPR with EVALEXPRESSION and prints its value on a line of its own, with "
     "at most eight decimals and without trailing zeros. An expression that fails is reported "
     "on the standard error with its error message and code, then the expression with a caret "
     "under the place where the error was found, and the expressions after it are still "
     "evaluated:\n"
     "\n"
     "    $ rivevare eval '2.5*2' '1/0' 'sqrt(16)'\n"
     "    5\n"
     "    rivevare eval: 1/0: Divide by Zero (error 14)\n"
     "      1/0\n"
     "       ^\n"
     "    4\n"
     "\n"
     "An expression of more than 255 characters is not evaluated (error -1). The variables "
     "that --int and --real add can be used in the expressions. An argument that begins with "
     "a single minus sign, such as -2*3, is an expression; -- ends the options.",
     kVariableOptions},
    {"test",
     "[--int NAME=VALUE]... [--real NAME=VALUE]... LEFT OP RIGHT",
     "compare the values of two expressions",
     "Compares the values of the expressions LEFT and RIGHT with TESTNUMEXPR and prints true "
     "or false. OP is one of = < > <= >= <> (quoted for the shell). When the comparison is "
     "not made, the reason that EVALERRORSTRING gives is reported on the standard error with "
     "its code, with a caret under the place in LEFT, OP or RIGHT where it was found, and the "
     "exit status is 1: an expression that fails, an empty text, or an operator that is not "
     "one of the six.\n"
     "\n"
     "    $ rivevare test --int n=7 'n*n' '>' 40\n"
     "    true",
     kVariableOptions},
    {"tokens",
     "[--keywords FILE.kw] [--keyword NAME=TOKEN]... [--int NAME=VALUE]... "
     "[--real NAME=VALUE]... [--alpha] [LINE]...",
     "show how NEXTTOKEN takes lines apart",
     "Walks each LINE with NEXTTOKEN from position 0 and prints a row for every token: the "
     "position at which it starts (counted from 0), its code, the name of the code's class and "
     "the token's text (for a quoted string, its content). Without a LINE the lines of the "
     "standard input are taken. An empty line separates the rows of one line from the next.\n"
     "\n"
     "    $ rivevare tokens --keyword LET=101 --int X=0 'LET X = SQRT(2)'\n"
     "        0     101  TOKEN        LET\n"
     "        4      -5  VARIABLE     X\n"
     "        6      22  OPERATOR     =\n"
     "        8     -11  BUILTIN      SQRT\n"
     "       12      13  OPERATOR     (\n"
     "       13      -9  NUMBER       2\n"
     "       14      14  OPERATOR     )\n"
     "\n"
     "The class names are those that NT_CODESTRING gives. The tokenizer recognises nothing until the script object has a keyword, so give the host's keywords "
     "with --keywords or --keyword: without any, every line gives a single NO KEYWORDS row and "
     "the exit status is 1.",
     kTokensOptions},
    {"words",
     "[--delimiters CHARS] LINE",
     "show the words of a line",
     "Takes LINE apart with PARSESTR and prints a row for every word: its number (from 1), the "
     "position at which it starts (from 0) and the word. Only the delimiter characters "
     "separate words here: operator characters are part of a word, unlike with tokens.\n"
     "\n"
     "    $ rivevare words --delimiters ', ' 'alpha, beta=2'\n"
     "      1      0  alpha\n"
     "      2      7  beta=2",
     kWordsOptions},
    {"keywords compile",
     "LIST.txt OUT.kw",
     "compile a keyword list into a keyword file",
     "Reads LIST.txt, which holds one keyword a line written as NAME TOKEN (blank lines and "
     "lines that begin with # are skipped), adds the keywords with ADDKEYWORD in the order of "
     "the list and writes the table to OUT.kw with SAVEKEYWORDS, 25 bytes a keyword. Names are "
     "stored upper-cased; tokens are numbers of 32 or more. Every line that is refused is "
     "reported as LIST.txt:LINE: with the reason and the library's code, and then no file is "
     "written. The library takes file names of at most 79 characters.\n"
     "\n"
     "    # keywords of a small BASIC\n"
     "    PRINT 100\n"
     "    LET   101",
     kHelpOnly},
    {"keywords dump",
     "FILE.kw",
     "list the records of a keyword file",
     "Prints every 25-byte record of FILE.kw: its number (from 1), the name as LOADKEYWORDS "
     "loads it (at most 16 characters; bytes other than printable ASCII written as \\xHH), the "
     "token, and in hexadecimal the two fields that the library carries unchanged, ExtraWord "
     "and ExtraLong. The file is read directly, not through the library. A file whose length "
     "is not a multiple of 25 is refused.\n"
     "\n"
     "    $ rivevare keywords dump basic.kw\n"
     "      1  PRINT                100  0x0000  0x00000000\n"
     "      2  LET                  101  0x0000  0x00000000",
     kHelpOnly},
    {"repl",
     "",
     "an interactive calculator",
     "Reads lines and answers each on one script object, so that variables stay from line to "
     "line:\n"
     "\n"
     "    let NAME = EXPR   stores the value of EXPR in the real variable NAME\n"
     "    EXPR              prints the value of EXPR, or its error\n"
     "    :vars             lists the variables with their values\n"
     "    :help             lists these forms\n"
     "    :quit             ends, as does the end of the input\n"
     "\n"
     "A variable keeps the value exactly as the evaluation made it (let x = 1/3 and then x*3 "
     "gives 1); an error is shown with a caret under the place where it was found. "
     "On a terminal the line can be edited and earlier lines are recalled with the arrow keys; "
     "from a pipe or a file the lines are read plainly, without a prompt.",
     kHelpOnly},
};

constexpr CommandHelp kKeywordsGroup{
    "keywords",
    "compile LIST.txt OUT.kw | dump FILE.kw",
    "compile and list keyword files",
    "'rivevare keywords compile' turns a text list of keywords into a keyword file, "
    "'rivevare keywords dump' lists the records of one. 'rivevare keywords SUBCOMMAND --help' "
    "describes each.",
    kHelpOnly,
};

constexpr int kWidth = 79;
constexpr int kOptionColumn = 24;

void PrintOptions(std::ostream& out, std::span<const OptionHelp> options) {
    out << "\nOptions:\n";
    for (const OptionHelp& option : options) {
        std::string head = "  " + std::string(option.spelling);
        if (head.size() + 2 > kOptionColumn) {
            out << head << '\n';
            head.clear();
        }
        head.resize(kOptionColumn, ' ');
        WriteWrapped(out, option.text, head, std::string(kOptionColumn, ' '), kWidth);
    }
}

}  // namespace

std::string_view Version() { return RIVEVARE_VERSION; }

std::string Sentence(std::string_view summary) {
    std::string sentence(summary);
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
        sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    return sentence + ".";
}
const CommandHelp& ToolHelp() { return kTool; }
std::span<const CommandHelp> CommandHelps() { return kCommands; }

const CommandHelp* FindHelp(std::string_view name) {
    if (name == kKeywordsGroup.name) return &kKeywordsGroup;
    for (const CommandHelp& help : kCommands)
        if (help.name == name) return &help;
    return nullptr;
}

void PrintHelp(std::ostream& out, const CommandHelp& help) {
    std::string command = help.name.empty() ? "rivevare" : "rivevare " + std::string(help.name);
    if (help.synopsis.empty())
        out << "Usage: " << command << '\n';
    else
        WriteWords(out, SynopsisWords(help.synopsis), "Usage: " + command + " ",
                   std::string(8 + command.size(), ' '), kWidth);
    out << Sentence(help.summary) << '\n';
    for (const TextBlock& block : TextBlocks(help.description)) {
        out << '\n';
        if (block.verbatim)
            out << block.text << '\n';
        else
            WriteWrapped(out, block.text, "", "", kWidth);
    }
    if (help.name.empty()) {
        out << "\nCommands:\n";
        for (const CommandHelp& command_help : kCommands) {
            std::string head = "  " + std::string(command_help.name);
            head.resize(kOptionColumn, ' ');
            out << head << command_help.summary << '\n';
        }
    }
    PrintOptions(out, help.options);
    if (help.name.empty()) {
        out << "\nExit status:\n";
        WriteWrapped(out, ExitStatusHelp(), "  ", "  ", kWidth);
    }
}

std::string_view ExitStatusHelp() {
    return "0 when the command did its work (a comparison that is false included), 1 when an "
           "evaluation, a comparison, a lookup or a file failed, 2 when the command line "
           "cannot be used: an unknown command or option, a missing or malformed argument.";
}

}  // namespace rivevare::cli
