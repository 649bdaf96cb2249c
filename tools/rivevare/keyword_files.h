// Keyword files through the library, with the reason when a call refuses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rivevare::cli {

// The size of one record of a keyword file.
constexpr std::size_t kKeywordRecordSize = 25;

// LOADKEYWORDS and SAVEKEYWORDS; nullopt on success, else what went wrong,
// naming the file.
std::optional<std::string> LoadKeywordFile(std::string_view path);
std::optional<std::string> SaveKeywordFile(std::string_view path);

// The whole contents of a file into bytes; nullopt on success, else the
// reason, naming the file.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace rivevare::cli
