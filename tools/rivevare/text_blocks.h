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

// Writes text wrapped at width: the first line begins with first, every
// further one with rest.
void WriteWrapped(std::ostream& out, std::string_view text, std::string_view first,
                  std::string_view rest, int width);

}  // namespace rivevare::cli
