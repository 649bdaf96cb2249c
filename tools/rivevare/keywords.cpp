// rivevare keywords compile and rivevare keywords dump.
#include <algorithm>
#include <cstdio>
#include <rivevare/rivevare.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "keyword_files.h"
#include "terminal_text.h"

namespace rivevare::cli {
namespace {

// A record holds a length byte at offset 0 and the name in these sixteen bytes at 1 to 16, which
// is why the token is read at offset 17.
constexpr std::size_t kNameLength = 16;
// Far more than a list of 256 keywords with its comments takes, so that a
// device without end is refused soon.
constexpr std::size_t kMaxListSize = 1 << 20;

// The fields are views into the caller's line and stay good only as long as its text does. Only
// spaces and tabs separate.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Trailing blanks end the scan with i equal to start. Without this test they would add an
        // empty field, and AddListLine takes front() of the first field.
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Adds the keyword of one list line; an empty text when it was added (or the
// line holds none), else the reason.
std::string AddListLine(std::string_view line) {
    std::vector<std::string_view> fields = Fields(line);
    // A '#' begins a comment only as the first character of the first field: "LET 5 # note" has
    // four fields and is refused below.
    if (fields.empty() || fields[0].front() == '#') return {};
    if (fields.size() != 2) return "expected NAME TOKEN";
    std::optional<int16_t> token = ParseInt16(fields[1]);
    if (!token) return "the token '" + std::string(fields[1]) + "' is not a number from -32768 to 32767";
    int16_t code = add_keyword(fields[0], *token);
    if (code >= 0) return {};
    return std::string(fields[0]) + ": " + std::string(KeywordRefusal(code)) + " (code " +
           std::to_string(code) + ")";
}

// Four characters and the closing zero fill the array: byte 7 becomes \x07.
std::string Escaped(unsigned char c) {
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", c);
    return escape;
}

// A keyword name for a row, as terminal text filling the name's column:
// printable characters as they are, other bytes as \xHH.  Characters beyond
// ASCII are shown where the terminal's text is converted.
std::string NameColumn(std::string_view name) {
    std::string column;
    // Counts columns, not bytes: a converted character may take up to three bytes but counts as
    // one, an escape counts as four.
    std::size_t width = 0;
    for (unsigned char c : name) {
        std::string shown;
        // The backslash is left out of the plain characters and shown as \x5C, so that a name
        // holding one cannot be mistaken for an escape.
        if (c >= 0x20 && c < 0x7F && c != '\\')
            shown = std::string(1, static_cast<char>(c));
        else if (c >= 0x80 && ConvertsText())
            shown = ToTerminal(std::string(1, static_cast<char>(c)));
        // Still empty for control bytes, 0x7F, the backslash, and high bytes where nothing is
        // converted. A leading backslash means that ToTerminal found no character for the byte.
        if (shown.empty() || shown.front() == '\\') shown = Escaped(c);
        width += shown.front() == '\\' ? shown.size() : 1;
        column += shown;
    }
    // The minimum keeps the unsigned subtraction from wrapping: five escapes take 20 columns, more
    // than 16, and get no padding.
    return column + std::string(kNameLength - std::min(width, kNameLength), ' ');
}

// Reads the low byte first in the record, starting from the last byte: 34 12 gives 0x12, then 0x12
// << 8 | 0x34 = 0x1234.
unsigned Little(const unsigned char* bytes, int count) {
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

}  // namespace

// A bad line does not stop the loop, so one run reports the problems of the whole list. The file
// is written only when no line had a problem.
int RunKeywordsCompile(const Invocation& invocation) {
    std::optional<ParsedArgs> parsed = ParseArgs(invocation, {});
    if (!parsed) return kUsage;
    if (parsed->help) return ShowHelp(invocation.command);
    if (parsed->operands.size() != 2)
        return UsageError(invocation.command, "expected LIST.txt OUT.kw");

    std::string_view list_path = parsed->operands[0];
    std::string list;
    if (std::optional<std::string> problem = ReadFile(list_path, kMaxListSize, list)) {
        Report(invocation.command, *problem);
        return kFailed;
    }
    ScriptObject object;
    int status = kSuccess;
    std::istringstream lines(list);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // getline leaves the '\r' of a CRLF line end, which Fields would keep as part of the last
        // field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string where = std::string(list_path) + ":" + std::to_string(number) + ": ";
        std::string problem;
        std::optional<std::string> text = ToLibrary(line, problem);
        // The reason quotes the line in the library's character set, so it is converted back for
        // the terminal. The list's path, in where, is put in front unconverted.
        if (text) problem = ToTerminal(AddListLine(*text));
        if (problem.empty()) continue;
        Report(invocation.command, where + problem);
        // The higher status wins when some lines cannot be converted and others are refused.
        status = std::max(status, text ? kFailed : kUsage);
    }
    if (status != kSuccess) return status;
    // Reached by an empty list or one of comments only, which is no error line by line.
    if (keyword_count() == 0) {
        Report(invocation.command, std::string(list_path) + ": no keywords, nothing written");
        return kFailed;
    }
    if (std::optional<std::string> problem = SaveKeywordFile(parsed->operands[1])) {
        Report(invocation.command, *problem);
        return kFailed;
    }
    return kSuccess;
}

int RunKeywordsDump(const Invocation& invocation) {
    std::optional<ParsedArgs> parsed = ParseArgs(invocation, {});
    if (!parsed) return kUsage;
    if (parsed->help) return ShowHelp(invocation.command);
    if (parsed->operands.size() != 1) return UsageError(invocation.command, "expected FILE.kw");

    std::string_view path = parsed->operands[0];
    std::string bytes;
    if (std::optional<std::string> problem = ReadKeywordRecords(path, bytes)) {
        Report(invocation.command, *problem);
        return kFailed;
    }
    // Only a warning: the records were read, so the dump goes on and still ends with kSuccess.
    if (path != "-")
        if (std::optional<std::string> refusal = WriteRefusal(path))
            Report(invocation.command, "warning: " + *refusal);
    // ReadKeywordRecords accepts whole records only, so no step reads past the end: 50 bytes give
    // offsets 0 and 25.
    for (std::size_t offset = 0; offset < bytes.size(); offset += kKeywordRecordSize) {
        const auto* record = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
        // The length byte can say up to 255. Cutting it at 16 keeps the name from running into the
        // token.
        std::size_t length = std::min<std::size_t>(record[0], kNameLength);
        std::string name = NameColumn(std::string_view(bytes).substr(offset + 1, length));
        // Rows count from 1. The cast gives the token its sign back: bytes FF FF read as 65535 and
        // print as -1.
        std::printf("%3zu  %s  %6d  0x%04X  0x%08X\n", offset / kKeywordRecordSize + 1,
                    name.c_str(), static_cast<int16_t>(Little(record + 17, 2)),
                    Little(record + 19, 2), Little(record + 21, 4));
    }
    return kSuccess;
}

}  // namespace rivevare::cli
