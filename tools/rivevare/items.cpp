#include "items.h"

#include <algorithm>
#include <iostream>

#include "cli.h"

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
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        status = std::max(status, RunItem(command, line, work));
    }
    return status;
}

}  // namespace rivevare::cli
