// Writes the man page rivevare(1) to the standard output, from the same help
// texts that the tool prints for --help.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "help.h"
#include "text_blocks.h"

namespace {

using rivevare::cli::CommandHelp;
using rivevare::cli::OptionHelp;
using rivevare::cli::TextBlock;

// Text for roff: backslashes and minus signs escaped, and a line that would
// begin with a control character protected.
std::string Roff(std::string_view text) {
    std::string out;
    bool line_start = true;
    for (char c : text) {
        // \& prints nothing but takes the first place on the line: ".kw" becomes "\&.kw", which
        // roff sets as text instead of running as a request.
        if (line_start && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        // Only a newline in the text itself opens a new line here. The first character counts as a
        // line start too, as callers may print the result at the beginning of a line.
        line_start = c == '\n';
    }
    return out;
}

// A synopsis for roff: an optional part in brackets is never broken.
std::string RoffSynopsis(std::string_view synopsis) {
    std::string out;
    for (std::string_view word : rivevare::cli::SynopsisWords(synopsis)) {
        if (!out.empty()) out += ' ';
        for (char c : Roff(word)) out += c == ' ' ? std::string("\\ ") : std::string(1, c);
    }
    return out;
}

// Puts .PP between blocks but not before the first, since the callers have just written a heading
// or a .PP of their own.
void WriteDescription(std::string_view description) {
    bool first = true;
    for (const TextBlock& block : rivevare::cli::TextBlocks(description)) {
        if (!first) std::cout << ".PP\n";
        first = false;
        if (!block.verbatim) {
            std::cout << Roff(block.text) << '\n';
            continue;
        }
        // .nf keeps the line breaks of a verbatim block, which roff would otherwise fill into a
        // paragraph. The .fi and .RE below must undo both requests before the next block.
        std::cout << ".RS 4\n.nf\n";
        std::string_view lines = block.text;
        while (!lines.empty()) {
            std::size_t end = lines.find('\n');
            // Drops the four columns of indentation, which .RS 4 supplies instead, so each line
            // must begin with them. For "    ls" and a newline, end is 6 and the count 2, leaving
            // "ls". A last line without a newline is taken to its end.
            std::cout << Roff(lines.substr(4, end == std::string_view::npos ? end : end - 4)) << '\n';
            lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
        }
        std::cout << ".fi\n.RE\n";
    }
}

// .TP takes the line after it, the spelling in bold, as the tag, and indents the text that
// follows.
void WriteOptions(std::span<const OptionHelp> options) {
    for (const OptionHelp& option : options)
        std::cout << ".TP\n.B " << Roff(option.spelling) << '\n' << Roff(option.text) << '\n';
}

void WriteCommand(const CommandHelp& help) {
    // The quotes make the heading one argument, also for a name of two words such as "keywords
    // compile".
    std::cout << ".SS \"rivevare " << Roff(help.name) << "\"\n";
    std::cout << ".B rivevare " << Roff(help.name) << '\n';
    if (!help.synopsis.empty()) std::cout << RoffSynopsis(help.synopsis) << '\n';
    std::cout << ".PP\n" << Roff(rivevare::cli::Sentence(help.summary)) << "\n.PP\n";
    WriteDescription(help.description);
    WriteOptions(help.options);
}

}  // namespace

int main() {
    const CommandHelp& tool = rivevare::cli::ToolHelp();
    std::cout << ".TH RIVEVARE 1 \"\" \"rivevare " << rivevare::cli::Version()
              << "\" \"User Commands\"\n";
    // Programs that index man pages look for this form, the name, an escaped minus sign and the
    // summary on one line.
    std::cout << ".SH NAME\nrivevare \\- " << Roff(tool.summary) << '\n';
    // .ad l stops roff from stretching the blanks of a synopsis to the right margin. The .ad b
    // after the last one brings the adjustment back for the running text.
    std::cout << ".SH SYNOPSIS\n.ad l\n";
    for (const CommandHelp& help : rivevare::cli::CommandHelps()) {
        std::cout << ".B rivevare " << Roff(help.name) << '\n';
        if (!help.synopsis.empty()) std::cout << RoffSynopsis(help.synopsis) << '\n';
        // Without the break roff would fill the next command onto the same line.
        std::cout << ".br\n";
    }
    std::cout << ".B rivevare\n[\\-\\-version | \\-\\-help]\n";
    std::cout << ".ad b\n.SH DESCRIPTION\n";
    WriteDescription(tool.description);
    std::cout << ".SH OPTIONS\n";
    WriteOptions(tool.options);
    std::cout << ".SH COMMANDS\n";
    for (const CommandHelp& help : rivevare::cli::CommandHelps()) WriteCommand(help);
    std::cout << ".SH EXIT STATUS\n" << Roff(rivevare::cli::ExitStatusHelp()) << '\n';
    std::cout << ".SH CHARACTER SET\n" << Roff(rivevare::cli::CharacterSetHelp()) << '\n';
    std::cout << ".SH SEE ALSO\nThe header\n.I rivevare/rivevare.h\n"
                 "documents every call of the library.\n";
    // A page cut short by a full disk fails the build rather than being installed.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0 || !std::cout) {
        std::perror("rivevare_mangen: write error");
        return 1;
    }
    return 0;
}
