/*
 * Rewrites a BASIC program as numbered lines for yabasic or bwbasic, or adds a running statement
 * count to it. Both jobs start with ReadLines, which cuts the text into Line records whose views
 * point into the caller's text, so that text must outlive them. Translation then goes over the
 * lines twice: the NumberedLines constructor gives each label its number, and Program writes the
 * statements, so a jump may name a label further down. Counting keeps labels as they are and needs
 * one pass.
 */
#include "support/basic_dialects.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "support/words.h"

namespace rivevare::bench {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// One line of the program: its number and label, if any, and its statement
// as words.
struct Line {
    std::string_view number;
    std::string_view label;
    std::vector<std::string_view> words;
    bool empty = true;  // no label and no statement
};

// Digits and a blank begin a line with a number; "NAME:" then begins it with
// a label, unless NAME is a keyword ("REM: ...").
Line ReadLine(std::string_view text) {
    static const char* const kKeywords[] = {"PRINT", "LET",  "IF",   "THEN", "GOTO",  "GOSUB", "RETURN",
                                            "FOR",   "TO",   "STEP", "NEXT", "INPUT", "REM",   "END"};
    Line line;
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && IsDigit(text[end])) ++end;
    // Digits count as a line number only when a blank follows. "10 LOOP: PRINT X" gives number 10,
    // label LOOP and the words PRINT and X.
    if (end > start && end < text.size() && IsBlank(text[end])) {
        line.number = text.substr(start, end - start);
        for (start = end; start < text.size() && IsBlank(text[start]);) ++start;
    }
    end = start;
    if (end < text.size() && IsNameStart(text[end]))
        while (end < text.size() && IsNameChar(text[end])) ++end;
    // The colon must touch the name: "LOOP :" has no label and stays a statement.
    if (end > start && end < text.size() && text[end] == ':') {
        std::string_view name = text.substr(start, end - start);
        bool keyword = false;
        for (const char* k : kKeywords) keyword = keyword || Upper(name) == k;
        if (!keyword) {
            line.label = name;
            start = end + 1;
        }
    }
    // Runs of blanks are lost here; Join later puts a single space between words.
    line.words = Words(text.substr(start), " \t");
    // A line with only a label is not empty: it still takes a number, so that jumps to it have a
    // target.
    line.empty = line.number.empty() && line.label.empty() && line.words.empty();
    return line;
}

std::vector<Line> ReadLines(std::string_view program) {
    std::vector<Line> lines;
    while (!program.empty()) {
        std::size_t end = program.find('\n');
        std::string_view text = program.substr(0, end);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        lines.push_back(ReadLine(text));
        // A final newline adds no extra line: "A\nB" and "A\nB\n" both give two lines.
        program.remove_prefix(end == std::string_view::npos ? program.size() : end + 1);
    }
    return lines;
}

std::string Join(const std::vector<std::string_view>& words, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) text += ' ';
        text += words[i];
    }
    return text;
}

// Writes the statements of numbered lines in the dialect of yabasic or of
// bwbasic.
class NumberedLines {
public:
    // Must skip and count lines exactly as Program does, or jumps would go to the wrong numbers. A
    // label on the third line that is not empty gets 30. Numbers written in the source are not
    // used, and of two equal labels the later one wins.
    NumberedLines(const std::vector<Line>& lines, Dialect dialect) : dialect_(dialect) {
        int number = 0;
        for (const Line& line : lines) {
            if (line.empty) continue;
            number += kStep;
            if (!line.label.empty()) numbers_[Upper(line.label)] = number;
        }
    }

    std::string Program(const std::vector<Line>& lines) {
        std::string program;
        int number = 0;
        for (const Line& line : lines) {
            // Counted before empty lines are skipped, so that an error names the line of the
            // source and not of the output. The count is not reset, so an object serves for one
            // call.
            ++source_line_;
            if (line.empty) continue;
            number += kStep;
            program += std::to_string(number) + " " + Statement(line.words, 0) + "\n";
        }
        return program;
    }

private:
    static constexpr int kStep = 10;

    bool IsLabel(std::string_view word) const { return numbers_.count(Upper(word)) != 0; }

    std::string Number(std::string_view label) const {
        auto found = numbers_.find(Upper(label));
        if (found == numbers_.end())
            throw std::runtime_error("line " + std::to_string(source_line_) + ": no label " + std::string(label));
        return std::to_string(found->second);
    }

    // The statement that begins at words[first].
    std::string Statement(const std::vector<std::string_view>& words, std::size_t first) const {
        // Reached for a line that holds only a label or a number.
        if (first == words.size()) return "REM";
        std::string keyword = Upper(words[first]);
        if (keyword == "IF") return If(words, first);
        // Only a jump with exactly one word after it is rewritten; other forms pass through
        // unchanged.
        if ((keyword == "GOTO" || keyword == "GOSUB") && first + 2 == words.size())
            return keyword + " " + Number(words[first + 1]);
        if (keyword == "END" && dialect_ == Dialect::kBwbasic) return "SYSTEM";
        return Join(words, first, words.size());
    }

    std::string If(const std::vector<std::string_view>& words, std::size_t first) const {
        std::size_t then = first + 1;
        while (then < words.size() && Upper(words[then]) != "THEN") ++then;
        if (then == words.size()) return Join(words, first, words.size());
        std::string condition = Join(words, first, then);
        bool yabasic = dialect_ == Dialect::kYabasic;
        // A single word is a jump only if it names a label, so "THEN RETURN" goes on to Statement.
        if (then + 2 == words.size() && IsLabel(words[then + 1]))
            return condition + (yabasic ? " GOTO " : " THEN ") + Number(words[then + 1]);
        // Going back through Statement gives a GOTO, END or further IF after THEN the same
        // treatment as at the start of a line.
        return condition + (yabasic ? " " : " THEN ") + Statement(words, then + 1);
    }

    Dialect dialect_;
    std::map<std::string, int> numbers_;
    int source_line_ = 0;
};

}  // namespace

std::string Translate(std::string_view program, Dialect dialect) {
    // The host's text is returned unparsed, so undefined labels are not reported for it.
    if (dialect == Dialect::kHost) return std::string(program);
    std::vector<Line> lines = ReadLines(program);
    return NumberedLines(lines, dialect).Program(lines);
}

std::string CountingStatements(std::string_view program) {
    const std::string count = "LET STMTS = STMTS + 1\n";
    const std::string print = "PRINT STMTS\n";
    std::string counting = "LET STMTS = 0\n";
    for (const Line& line : ReadLines(program)) {
        if (line.empty) {
            counting += "\n";
            continue;
        }
        if (!line.number.empty()) counting.append(line.number).append(" ");
        // The label goes on the counting line so that a jump to it is counted too: "LOOP: PRINT X"
        // becomes "LOOP: LET STMTS = STMTS + 1" and then "PRINT X".
        if (!line.label.empty()) counting.append(line.label).append(": ");
        counting += count;
        if (!line.words.empty() && Upper(line.words[0]) == "END") counting += print;
        counting += Join(line.words, 0, line.words.size()) + "\n";
    }
    // Serves programs that run off their last line without an END.
    return counting + print;
}

}  // namespace rivevare::bench
