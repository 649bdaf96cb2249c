// The paragraphs of a help text, for the --help layout and the man page.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace rivevare::cli {

// A paragraph: blocks are separated by blank lines; a block whose lines all
// begin with four blanks is an example, kept line by line (text holds the
// lines, joined by newlines); any other block is running text.
struct TextBlock {
    bool verbatim;
    std::string text;
};

std::vector<TextBlock> TextBlocks(std::string_view description);

// Writes words, separated by blanks, wrapped at width: the first line begins
// with first, every further one with rest.
void WriteWords(std::ostream& out, const std::vector<std::string_view>& words,
                std::string_view first, std::string_view rest, int width);
// The same with the blank-separated words of text.
void WriteWrapped(std::ostream& out, std::string_view text, std::string_view first,
                  std::string_view rest, int width);
// The words of a synopsis: an optional part in brackets is one word.
std::vector<std::string_view> SynopsisWords(std::string_view synopsis);

}  // namespace rivevare::cli
