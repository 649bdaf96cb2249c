// The help texts of every command and the --help layout.
#include "help.h"

#include <ostream>
#include <string>

#include "text_blocks.h"

namespace rivevare::cli {
namespace {

// One entry shared by all the option tables below, placed last in each so that it closes every
// list. The tables copy it when they are initialised, so it must stand before them.
constexpr OptionHelp kHelpOption{"-h, --help", "shows this help and ends"};

// Used in the help of both eval and test. The texts are only printed: what those commands accept
// is set by kVariableSpecs in evaluate.cpp, so an option added or renamed in one place must be
// changed in the other too.
constexpr OptionHelp kVariableOptions[] = {
    {"--int NAME=VALUE",
     "adds an integer variable (ADDVARIABLE type 2) such as n=42 or mask=$FF; may be repeated"},
    {"--real NAME=VALUE",
     "adds a real variable (ADDVARIABLE type 3) such as r=2.5 or big=1e30; may be repeated"},
    kHelpOption,
};

// Options of the tool when no command is named, reached through kTool. The rows of a table are
// printed as they stand, so their order here is the order a reader sees.
constexpr OptionHelp kToolOptions[] = {
    {"--version", "prints the version and ends"},
    kHelpOption,
};

// The longest spelling here, --keyword NAME=TOKEN, has 20 characters and just fits beside its
// text: with the two leading blanks it makes 22, which leaves the two blanks that PrintOptions
// wants before column 24. One character more would put the spelling on a line of its own. --int
// and --real are written out again because their texts differ from those in kVariableOptions.
constexpr OptionHelp kTokensOptions[] = {
    {"--keywords FILE.kw",
     "loads the keyword table from a keyword file (LOADKEYWORDS) before any --keyword is added; "
     "the library opens the file for reading and writing and takes names of at most 79 "
     "characters; what is not a regular file is refused, as in keywords dump; - reads the "
     "records from the standard input, and the LINEs are then given as arguments"},
    {"--keyword NAME=TOKEN",
     "adds a keyword with ADDKEYWORD; TOKEN is a number of 32 or more; may be repeated. A "
     "keyword of one character draws a warning: a word of one character is looked up only "
     "among the operator characters, so it never matches"},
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

// A table of one row for the commands without options of their own. CommandHelp::options is a span
// and owns nothing, so it needs an array that lives as long as the program; a span over a
// temporary would dangle.
constexpr OptionHelp kHelpOnly[] = {kHelpOption};

// The empty name marks the entry of the tool itself: PrintHelp then leaves a command name out of
// the usage line and adds the command list, the exit statuses and the character set. FindHelp does
// not search this entry; callers get it from ToolHelp.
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
    "eval, test, tokens and words work on the items given on the command line or, without "
    "any, on the lines of the standard input, one item a line, as they come (a line longer "
    "than 1 MiB is an error). Where a file is "
    "named, - stands for the standard input or output. 'rivevare COMMAND --help' describes "
    "a command.",
    kToolOptions,
};

// The order here is the order of the command list. A summary starts in lower case and has no full
// stop, since Sentence supplies both while the list prints it bare. The synopsis may be empty, as
// for repl. The descriptions repeat facts that are held in code, such as the characters = < > !
// that SplitComparison looks for and the 257 records of kReadLimit, so they must follow when those
// change.
constexpr CommandHelp kCommands[] = {
    {"eval",
     "[--int NAME=VALUE]... [--real NAME=VALUE]... [EXPR]...",
     "evaluate numeric expressions",
     "Evaluates each EXPR with EVALEXPRESSION and prints its value on a line of its own, with "
     "at most eight decimals and without trailing zeros. Without an EXPR every line of the "
     "standard input is an expression (an empty line is the empty expression, which gives "
     "0). An expression that fails is reported on the standard error with its error message "
     "and code, then the expression with a caret under the place where the error was found, "
     "and the expressions after it are still evaluated; the exit status is then 1:\n"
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
     "[--int NAME=VALUE]... [--real NAME=VALUE]... [LEFT OP RIGHT]",
     "compare the values of two expressions",
     "Compares the values of the expressions LEFT and RIGHT with TESTNUMEXPR and prints true "
     "or false; as with test(1), the exit status is 0 when the comparison holds, 1 when it "
     "does not and 2 when it was not made. OP is one of = < > <= >= <> (quoted for the "
     "shell). When the comparison is not made, the reason that EVALERRORSTRING gives is "
     "reported on the standard error with its code, then LEFT, OP or RIGHT with a caret under "
     "the place where it was found: an expression that fails, an empty text, or an operator "
     "that is not one of the six.\n"
     "\n"
     "    $ rivevare test --int n=7 'n*n' '>' 40\n"
     "    true\n"
     "\n"
     "Without LEFT OP RIGHT every line of the standard input is a comparison, split at the "
     "first run of the characters = < > ! (which no expression can use): LEFT is what comes "
     "before it, OP the run and RIGHT the rest, each without the blanks around it, so that "
     "'n * n >= 40' is read as LEFT 'n * n', OP '>=' and RIGHT '40'. A line without any of "
     "the four characters is an error. The exit status is then the highest of the lines': 0 "
     "when every comparison held, 1 when one did not, 2 when one was not made.",
     kVariableOptions},
    {"tokens",
     "[--keywords FILE.kw] [--keyword NAME=TOKEN]... [--int NAME=VALUE]... "
     "[--real NAME=VALUE]... [--alpha] [LINE]...",
     "show how NEXTTOKEN takes lines apart",
     "Walks each LINE with NEXTTOKEN from position 0 and prints a row for every token: the "
     "position at which it starts (counted from 0), its code, the name of the code's class and "
     "the token's text (for a quoted string, its content). Without a LINE the lines of the "
     "standard input are taken. An empty line separates the rows of one line from the next. "
     "Positions count characters of Windows-1252, the library's character set, one byte "
     "each.\n"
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
     "[--delimiters CHARS] [LINE]...",
     "show the words of lines",
     "Takes each LINE apart with PARSESTR and prints a row for every word: its number (from "
     "1), the position at which it starts (from 0) and the word. Without a LINE the lines of "
     "the standard input are taken; an empty line separates the rows of one line from the "
     "next. Only the delimiter characters separate words here: operator characters are part "
     "of a word, unlike with tokens.\n"
     "\n"
     "    $ rivevare words --delimiters ', ' 'alpha, beta=2'\n"
     "      1      0  alpha\n"
     "      2      7  beta=2",
     kWordsOptions},
    {"keywords compile",
     "LIST.txt OUT.kw",
     "compile a keyword list into a keyword file",
     "Reads LIST.txt (- for the standard input), which holds one keyword a line written as "
     "NAME TOKEN (blank lines and "
     "lines that begin with # are skipped), adds the keywords with ADDKEYWORD in the order of "
     "the list and writes the table to OUT.kw (- for the standard output) with SAVEKEYWORDS, "
     "25 bytes a keyword. Names are "
     "stored upper-cased; tokens are numbers of 32 or more. Every line that is refused is "
     "reported as LIST.txt:LINE: with the reason and the library's code, and then no file is "
     "written. A list longer than 1 MiB is refused. The library takes file names of at most 79 characters.\n"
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
     "and ExtraLong. The file is read directly, not through the library; - reads it from "
     "the standard input. What LOADKEYWORDS would refuse is refused with the reason and the "
     "exit status 1: a file that cannot be opened, more than 256 records, a length that is not "
     "a multiple of 25 bytes, and also whatever is not a regular file (a FIFO, a device, a "
     "directory); opening never waits, and at most 257 records are read. A file that nobody "
     "may write, which LOADKEYWORDS refuses as it opens keyword files for reading and "
     "writing, is listed with a warning.\n"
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
     "Ctrl-C cancels the line being typed and Ctrl-D on an empty line ends the session. From "
     "a pipe or a file the lines are read plainly, without a prompt. Errors are reported on "
     "the standard error; when the lines came from a pipe or a file, the exit status is 1 "
     "after any error.",
     kHelpOnly},
};

// The group is not in kCommands, so neither the command list nor CommandHelps shows it beside its
// two subcommands. FindHelp tests for it separately, which gives the word keywords alone a help
// text.
constexpr CommandHelp kKeywordsGroup{
    "keywords",
    "compile LIST.txt OUT.kw | dump FILE.kw",
    "compile and list keyword files",
    "'rivevare keywords compile' turns a text list of keywords into a keyword file, "
    "'rivevare keywords dump' lists the records of one. 'rivevare keywords SUBCOMMAND --help' "
    "describes each.",
    kHelpOnly,
};

// Handed to each wrapped text, which keeps it within a terminal of 80 columns. Verbatim examples
// and the rows of the command list are printed without it, so they have to be kept short by hand.
constexpr int kWidth = 79;
// The column, counted from 0, where option texts and command summaries begin. It leaves 79 - 24 =
// 55 characters for the text of a row.
constexpr int kOptionColumn = 24;

// Sets the options in two columns, the spelling on the left and the wrapped text on the right. The
// heading is printed without a look at the span, so an entry should have at least one row;
// kHelpOnly sees to that for commands without options.
void PrintOptions(std::ostream& out, std::span<const OptionHelp> options) {
    out << "\nOptions:\n";
    for (const OptionHelp& option : options) {
        std::string head = "  " + std::string(option.spelling);
        // At least two blanks must part a spelling from its text. --int NAME=VALUE makes a head of
        // 18 characters, and 18 + 2 is within 24, so both share a line; a head of 23 gives 25 and
        // gets a line of its own.
        if (head.size() + 2 > kOptionColumn) {
            out << head << '\n';
            head.clear();
        }
        // After clear this makes 24 blanks, so the text starts on the next line in the same column
        // as for a short spelling. The test above leaves at most 22 characters here, so resize
        // pads and never cuts a spelling.
        head.resize(kOptionColumn, ' ');
        // The head is the prefix of the first line and 24 blanks that of the following ones; both
        // are equally wide, which keeps the text in one straight column.
        WriteWrapped(out, option.text, head, std::string(kOptionColumn, ' '), kWidth);
    }
}

}  // namespace

// The macro has to expand to text with static storage, such as a string literal, because the
// returned view does not own its characters.
std::string_view Version() { return RIVEVARE_VERSION; }

// Only an ASCII letter from a to z is raised, by arithmetic and so without regard to the locale; a
// summary that starts with anything else keeps its first character. "show the words of lines"
// becomes "Show the words of lines."
std::string Sentence(std::string_view summary) {
    std::string sentence(summary);
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
        sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    // Added without a check: a summary that already ends in a full stop would get a second one,
    // and an empty summary gives the full stop alone.
    return sentence + ".";
}
// This reference, the span of CommandHelps and the pointer of FindHelp all lead into constant
// tables, so callers may keep them for the whole run and have nothing to free.
const CommandHelp& ToolHelp() { return kTool; }
std::span<const CommandHelp> CommandHelps() { return kCommands; }

// Compares whole names, so "keywords" gives the group and "keywords dump" the subcommand. A
// prefix, or a name in another case, gives nullptr, which the caller has to test for; so does the
// empty name, since kTool is not searched.
const CommandHelp* FindHelp(std::string_view name) {
    if (name == kKeywordsGroup.name) return &kKeywordsGroup;
    for (const CommandHelp& help : kCommands)
        if (help.name == name) return &help;
    return nullptr;
}

// The parts come in a fixed order: usage, summary, description, options. For the tool's own entry
// the command list goes before the options and the two general sections after them, which is why
// the empty name is tested again further down.
void PrintHelp(std::ostream& out, const CommandHelp& help) {
    std::string command = help.name.empty() ? "rivevare" : "rivevare " + std::string(help.name);
    // Continuation lines of a long synopsis start under its first word: "Usage: " has 7 characters
    // and the blank after the command is one more, hence 8 + command.size(). For "rivevare eval",
    // 13 characters, the indent is 21. Without a synopsis the command is printed alone, so that no
    // blank is left at the end of the line.
    if (help.synopsis.empty())
        out << "Usage: " << command << '\n';
    else
        WriteWords(out, SynopsisWords(help.synopsis), "Usage: " + command + " ",
                   std::string(8 + command.size(), ' '), kWidth);
    out << Sentence(help.summary) << '\n';
    for (const TextBlock& block : TextBlocks(help.description)) {
        out << '\n';
        // Examples go out unwrapped because their layout carries meaning: in the help of eval the
        // caret has to stay under the / of 1/0, and in that of tokens the numbers have to stay in
        // columns.
        if (block.verbatim)
            out << block.text << '\n';
        else
            WriteWrapped(out, block.text, "", "", kWidth);
    }
    // The list is built from kCommands itself, so a new entry there shows up without a change
    // here.
    if (help.name.empty()) {
        out << "\nCommands:\n";
        for (const CommandHelp& command_help : kCommands) {
            std::string head = "  " + std::string(command_help.name);
            // There is no length test as in PrintOptions, so a name of more than 22 characters
            // would be cut; the longest now, keywords compile, takes 18 with its two blanks. A
            // summary of more than 55 characters would run past column 79.
            head.resize(kOptionColumn, ' ');
            out << head << command_help.summary << '\n';
        }
    }
    PrintOptions(out, help.options);
    if (help.name.empty()) {
        out << "\nExit status:\n";
        WriteWrapped(out, ExitStatusHelp(), "  ", "  ", kWidth);
        out << "\nCharacter set:\n";
        WriteWrapped(out, CharacterSetHelp(), "  ", "  ", kWidth);
    }
}

// Puts into words what cli.h and items.cpp do: 0, 1 and 2 are kSuccess, kFailed and kUsage, and
// ForEachItem keeps the maximum, so items that end with 0, 2 and 1 give 2. A change to those
// values or to that rule has to be repeated in this text.
std::string_view ExitStatusHelp() {
    // This stays one paragraph without indented examples, because PrintHelp gives it straight to
    // WriteWrapped, without the split by TextBlocks that a description gets.
    return "0 when the command did its work, 1 when an evaluation, a lookup or a file failed "
           "(the standard input and output included), "
           "2 when the command line or an input text cannot be used: an unknown command or "
           "option, a missing or malformed argument, a text with a character that has no "
           "Windows-1252 form. test has the statuses of test(1): 0 true, 1 false, 2 not "
           "tested. Of several items the highest status counts. A failed read of the "
           "standard input or write of the standard output (a full disk, say) is reported "
           "and gives at least 1, with test too.";
}

// The status 2 named here comes from RunItem, which returns kUsage when LibraryText gives nullopt;
// RunTest does the same for its three operands. Like ExitStatusHelp, the text is wrapped as a
// single paragraph.
std::string_view CharacterSetHelp() {
    return "The library works in Windows-1252. In a locale whose character set is UTF-8 (as "
           "LC_ALL, LC_CTYPE or LANG choose it) rivevare converts with iconv: arguments, "
           "lines of the standard input and keyword lists from UTF-8 to Windows-1252, and "
           "what it prints back to UTF-8, so that an accented letter of an expression shows as "
           "itself in the error message. A character that has no Windows-1252 form (an arrow, "
           "U+2192, say) and bytes that are not UTF-8 are an error with the exit status 2. File names are never "
           "converted. In any other locale, C included, bytes pass unchanged both ways.";
}

}  // namespace rivevare::cli
