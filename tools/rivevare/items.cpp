#include "items.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "cli.h"
#include "line_reader.h"

namespace rivevare::cli {
namespace {

int RunItem(std::string_view command, std::string_view item,
            const std::function<int(const std::string& item)>& work) {
    std::optional<std::string> text = LibraryText(command, item);
    return text ? work(*text) : kUsage;
}

}  // namespace

int ForEachItem(std::string_view command, std::span<const std::string_view> operands,
                const std::function<int(const std::string& item)>& work) {
    int status = kSuccess;
    for (std::string_view operand : operands) status = std::max(status, RunItem(command, operand, work));
    if (!operands.empty()) return status;
    // Once a write of the output has failed, reading on (perhaps without end)
    // is of no use: the failure is reported when the command ends.  The lines
    // are counted in 64 bits, which input without end does not overflow.
    for (std::uint64_t number = 1; !std::ferror(stdout); ++number) {
        std::optional<StreamLine> line = ReadStreamLine(stdin);
        if (!line) break;
        if (!line->cut) {
            status = std::max(status, RunItem(command, line->text, work));
            continue;
        }
        Report(command, "line " + std::to_string(number) + " of the standard input is longer than " +
                            std::to_string(kMaxLineSize) + " bytes");
        status = kUsage;
    }
    if (std::optional<std::string> problem = StandardInputError()) {
        Report(command, *problem);
        status = std::max(status, kFailed);
    }
    return status;
}

}  // namespace rivevare::cli
