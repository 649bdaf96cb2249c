#include "keyword_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <rivevare/rivevare.hpp>
#include <system_error>

namespace rivevare::cli {
namespace {

// The library cuts keyword file names at 79 characters.
constexpr std::size_t kMaxFileName = 79;

std::optional<std::string> CheckName(std::string_view path) {
    if (path.empty()) return std::string("an empty file name names no keyword file");
    if (path.size() > kMaxFileName)
        return std::string(path) + ": the library takes keyword file names of at most 79 characters";
    return std::nullopt;
}

std::string SystemError(std::string_view path) {
    return std::string(path) + ": " + std::strerror(errno);
}

}  // namespace

std::optional<std::string> LoadKeywordFile(std::string_view path) {
    if (std::optional<std::string> problem = CheckName(path)) return problem;
    if (load_keywords(path) == 0) return std::nullopt;

    // Find out why the library refused.
    std::string name(path);
    if (access(name.c_str(), R_OK) != 0) return SystemError(path);
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(name, error);
    if (!error && size % kKeywordRecordSize != 0)
        return name + ": " + std::to_string(size) + " bytes is not a whole number of 25-byte records";
    if (access(name.c_str(), W_OK) != 0)
        return name + ": the library opens keyword files for reading and writing: " +
               std::strerror(errno);
    return name + ": could not be loaded";
}

std::optional<std::string> SaveKeywordFile(std::string_view path) {
    if (std::optional<std::string> problem = CheckName(path)) return problem;
    if (save_keywords(path) == 0) return std::nullopt;
    return std::string(path) + ": could not be written";
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return path + ": cannot be read: " + std::strerror(errno);
    char buffer[4096];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0) return path + ": cannot be read: " + std::strerror(error);
    return std::nullopt;
}

}  // namespace rivevare::cli
