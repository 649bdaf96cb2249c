/*
 * Splits help text into paragraphs and fills output lines up to a width. Cutting text into words
 * is separate from filling lines: WriteWrapped cuts at blanks and hands over to WriteWords, which
 * takes any word list, including one from SynopsisWords whose words contain blanks. Word lists are
 * views into the caller's text, which must outlive them, while a TextBlock owns its text.
 */
#include "text_blocks.h"

#include <ostream>

namespace rivevare::cli {
namespace {

bool IsExampleLine(std::string_view line) { return line.substr(0, 4) == "    "; }

// A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

}  // namespace

std::vector<TextBlock> TextBlocks(std::string_view description) {
    std::vector<TextBlock> blocks;
    std::vector<std::string_view> block;
    auto flush = [&] {
        if (block.empty()) return;
        bool verbatim = true;
        // One line without the four blanks turns the whole block into running text.
        for (std::string_view line : block) verbatim = verbatim && IsExampleLine(line);
        std::string text;
        for (std::string_view line : block) {
            if (!text.empty()) text += verbatim ? '\n' : ' ';
            text += line;
        }
        blocks.push_back({verbatim, std::move(text)});
        block.clear();
    };
    for (std::string_view line : Lines(description)) {
        if (line.empty())
            flush();
        else
            block.push_back(line);
    }
    // The last paragraph has no blank line after it to flush it.
    flush();
    return blocks;
}

void WriteWords(std::ostream& out, const std::vector<std::string_view>& words,
                std::string_view first, std::string_view rest, int width) {
    std::string line(first);
    bool line_has_word = false;
    for (std::string_view word : words) {
        // The 1 is the joining blank: at width 10, "  abc" takes a word of four bytes but not
        // five. A word too long for any line is written whole.
        if (line_has_word && line.size() + 1 + word.size() > static_cast<std::size_t>(width)) {
            out << line << '\n';
            line = rest;
            line_has_word = false;
        }
        if (line_has_word) line += ' ';
        line += word;
        line_has_word = true;
    }
    out << line << '\n';
}

void WriteWrapped(std::ostream& out, std::string_view text, std::string_view first,
                  std::string_view rest, int width) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        std::size_t end = text.find(' ');
        // A blank at the front, as in a run of blanks, yields no word.
        if (end != 0) words.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    WriteWords(out, words, first, rest, width);
}

std::vector<std::string_view> SynopsisWords(std::string_view synopsis) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= synopsis.size(); ++i) {
        // The blank supplied past the end closes the last word. "tokens [LINE ...]" gives "tokens"
        // and "[LINE ...]", as blanks at a depth above 0 do not split.
        char c = i < synopsis.size() ? synopsis[i] : ' ';
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if (c != ' ' || depth > 0) continue;
        if (i > start) words.push_back(synopsis.substr(start, i - start));
        start = i + 1;
    }
    return words;
}

}  // namespace rivevare::cli
