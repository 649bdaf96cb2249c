/*
 * Carries keyword tables between the library and the files or standard streams a user names, and
 * finds the reason when one is refused. The library is given file names, so the standard streams
 * pass through a ScratchFile: input is read, checked, written there and loaded, while output is
 * saved there and copied to stdout. A named file is read and checked first, then load_keywords
 * opens it by name. The public functions return a message, or nullopt for success; bytes read are
 * appended to the caller's string, which should start out empty.
 */
#include "keyword_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <rivevare/rivevare.hpp>

namespace rivevare::cli {
namespace {

// The library cuts keyword file names at 79 characters.
constexpr std::size_t kMaxFileName = 79;
// One record more than a table holds tells a file that is too long.
constexpr std::size_t kReadLimit = (kMaxKeywordRecords + 1) * kKeywordRecordSize;

// Only the bare minus is taken for a standard stream; a file that is really called - can be given
// as ./-.
constexpr std::string_view kStandardStream = "-";

std::string DisplayName(std::string_view path) {
    return path == kStandardStream ? std::string("standard input") : std::string(path);
}

// A name of exactly 79 characters passes. A longer one is refused here because, once cut, it could
// lead the library to a different file.
std::optional<std::string> CheckName(std::string_view path) {
    if (path.empty()) return std::string("an empty file name names no keyword file");
    if (path.size() > kMaxFileName)
        return std::string(path) + ": the library takes keyword file names of at most 79 characters";
    return std::nullopt;
}

// The caller must take errno before any call that can change it. The text in what brings its own
// colon and blank.
std::string SystemError(std::string_view name, std::string_view what, int error) {
    return std::string(name) + ": " + std::string(what) + std::strerror(error);
}

std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

// Up to limit bytes appended to bytes, fewer only at the end of the input;
// the errno of a failed read, else 0.
int ReadUpTo(int fd, std::size_t limit, std::string& bytes) {
    char buffer[4096];
    while (bytes.size() < limit) {
        // Asking for no more than what is left keeps bytes from growing past limit. A pipe may
        // give less than was asked for, so the loop goes on to the limit or the end of the input.
        std::size_t want = std::min(sizeof buffer, limit - bytes.size());
        ssize_t got = read(fd, buffer, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return 0;
}

// The records as LOADKEYWORDS takes them, or why it would not.
std::optional<std::string> CheckRecords(std::string_view name, std::size_t size) {
    // Reading stops at kReadLimit, 257 * 25 = 6425 bytes, so a larger size is never seen here.
    // 6400 bytes pass, 60 leave a rest of 10 and are refused, and 0 pass as a table without
    // records.
    if (size > kMaxKeywordRecords * kKeywordRecordSize)
        return std::string(name) + ": more than 256 records, the most a keyword table holds";
    if (size % kKeywordRecordSize != 0)
        return std::string(name) + ": " + std::to_string(size) +
               " bytes is not a whole number of 25-byte records";
    return std::nullopt;
}

// A file of its own in the temporary directory, removed when done; its name
// is short enough for the library.
class ScratchFile {
public:
    ScratchFile() {
        const char* dir = std::getenv("TMPDIR");
        std::string name = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/rivevare-XXXXXX";
        // The part added to the directory has 16 characters, so a TMPDIR of up to 63 is used; with
        // 64 the name would have 80, and /tmp is taken instead.
        if (name.size() > kMaxFileName) name = "/tmp/rivevare-XXXXXX";
        int fd = mkstemp(name.data());
        if (fd < 0) return;
        // Only the name is needed from here on, since the file is opened again by name. mkstemp
        // has put the final characters into it, so it is kept only after that call.
        close(fd);
        path_ = std::move(name);
    }
    ~ScratchFile() {
        if (!path_.empty()) unlink(path_.c_str());
    }
    // A copy would remove the file while the other object still needs it.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const noexcept { return path_; }

private:
    std::string path_;  // empty when no file could be made
};

std::optional<std::string> WriteBytes(std::FILE* file, std::string_view name, std::string_view bytes) {
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The flush runs even after a short write, and it brings out errors that buffering hides, such
    // as a full disk.
    if (std::fflush(file) != 0 || !written)
        return SystemError(name, "cannot be written: ", errno);
    return std::nullopt;
}

std::optional<std::string> LoadStandardInput() {
    std::string bytes;
    if (std::optional<std::string> problem = ReadKeywordRecords(kStandardStream, bytes)) return problem;
    ScratchFile scratch;
    std::FILE* file = scratch.path().empty() ? nullptr : std::fopen(scratch.path().c_str(), "wb");
    if (file == nullptr) return SystemError("a temporary keyword file", "cannot be made: ", errno);
    std::optional<std::string> problem = WriteBytes(file, "a temporary keyword file", bytes);
    std::fclose(file);
    if (problem) return problem;
    if (load_keywords(scratch.path()) != 0) return std::string("standard input: could not be loaded");
    return std::nullopt;
}

std::optional<std::string> SaveStandardOutput() {
    ScratchFile scratch;
    if (scratch.path().empty()) return SystemError("a temporary keyword file", "cannot be made: ", errno);
    // The table is complete in the scratch file before anything goes to stdout, so a failed save
    // leaves no partial output.
    if (save_keywords(scratch.path()) != 0) return std::string("standard output: could not be written");
    std::string bytes;
    if (std::optional<std::string> problem = ReadFile(scratch.path(), kReadLimit, bytes)) return problem;
    // A failed write is reported where the standard output is flushed, last.
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadKeywordRecords(std::string_view path, std::string& bytes) {
    std::string name = DisplayName(path);
    if (path == kStandardStream) {
        if (int error = ReadUpTo(STDIN_FILENO, kReadLimit, bytes))
            return SystemError(name, "cannot be read: ", error);
        return CheckRecords(name, bytes.size());
    }
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before its kind could be examined
    // and refused.
    int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return SystemError(name, "cannot be opened: ", errno);
    struct stat info;
    // Asking about the open descriptor, not the path, makes sure that the file examined is the one
    // read.
    if (fstat(fd, &info) != 0) {
        int error = errno;
        close(fd);
        return SystemError(name, "cannot be examined: ", error);
    }
    if (!S_ISREG(info.st_mode)) {
        close(fd);
        return name + ": " + std::string(KindOf(info.st_mode)) + ", not a regular file";
    }
    int error = ReadUpTo(fd, kReadLimit, bytes);
    close(fd);
    if (error != 0) return SystemError(name, "cannot be read: ", error);
    return CheckRecords(name, bytes.size());
}

std::optional<std::string> WriteRefusal(std::string_view path) {
    std::string name(path);
    struct stat info;
    // The mode bits are tested apart from access, which can grant writing to a privileged user
    // even when the mode is 0444.
    if (stat(name.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return name + ": nobody may write the file, and the library opens keyword files for "
                      "reading and writing";
    if (access(name.c_str(), W_OK) != 0)
        return SystemError(name, "the library opens keyword files for reading and writing: ", errno);
    return std::nullopt;
}

std::optional<std::string> LoadKeywordFile(std::string_view path) {
    if (path == kStandardStream) return LoadStandardInput();
    if (std::optional<std::string> problem = CheckName(path)) return problem;
    std::string bytes;
    // The bytes are not used afterwards: this read is made for its exact reasons, and it keeps a
    // FIFO or a malformed file from reaching load_keywords.
    if (std::optional<std::string> problem = ReadKeywordRecords(path, bytes)) return problem;
    if (load_keywords(path) == 0) return std::nullopt;
    if (std::optional<std::string> problem = WriteRefusal(path)) return problem;
    return std::string(path) + ": could not be loaded";
}

std::optional<std::string> SaveKeywordFile(std::string_view path) {
    if (path == kStandardStream) return SaveStandardOutput();
    if (std::optional<std::string> problem = CheckName(path)) return problem;
    if (save_keywords(path) == 0) return std::nullopt;
    return std::string(path) + ": could not be written";
}

std::optional<std::string> ReadFile(std::string_view path, std::size_t limit, std::string& bytes) {
    std::string name = DisplayName(path);
    bool standard = path == kStandardStream;
    int fd = standard ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return SystemError(name, "cannot be read: ", errno);
    // One byte past the limit tells a file that is too long from one that fits exactly.
    int error = ReadUpTo(fd, limit + 1, bytes);
    if (!standard) close(fd);
    if (error != 0) return SystemError(name, "cannot be read: ", error);
    if (bytes.size() > limit) return name + ": longer than " + std::to_string(limit) + " bytes";
    return std::nullopt;
}

}  // namespace rivevare::cli
