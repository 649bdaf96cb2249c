// The items that eval, test, tokens and words work on: their operands, or
// without any the lines of the standard input.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace rivevare::cli {

// Runs work on every operand, or when there is none on every line of the
// standard input (without its line end or a '\r' before it), one item after
// the other as it comes.  Each item reaches work as library text; one that
// cannot be converted is reported and counts as a usage error.  Gives the
// highest status of all items, kSuccess when there were none.
int ForEachItem(std::string_view command, std::span<const std::string_view> operands,
                const std::function<int(const std::string& item)>& work);

}  // namespace rivevare::cli
