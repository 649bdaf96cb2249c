#include "tokens/keyword_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "frame/object_state.h"
#include "platform/file_replace.h"
#include "tokens/keyword_index.h"
#include "tokens/keywords.h"

namespace rivevare::tokens {
namespace {

constexpr std::size_t kRecordSize = sizeof(KeywordEntry);
// Records taken from the file per read.
constexpr std::size_t kRecordsPerRead = 64;

// The host's file name as the file system takes it, NUL-terminated.
class FilePath {
public:
    explicit FilePath(std::string_view name) noexcept {
        name = Cut(name, kMaxFileNameLength);
        name = name.substr(0, name.find('\0'));
        if (!name.empty()) std::memcpy(text_, name.data(), name.size());
        text_[name.size()] = '\0';
    }
    const char* c_str() const noexcept { return text_; }
    bool empty() const noexcept { return text_[0] == '\0'; }

private:
    char text_[kMaxFileNameLength + 1];
};

// Opening never blocks the call: a FIFO or terminal then fails instead of
// waiting for the other side.
constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK;

// A file whose mode grants nobody writing is read-only, also to a user whom
// the file system would let write it anyway (root).
bool IsReadOnly(const struct stat& info) {
    return S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool IsReadOnlyFile(int fd) {
    struct stat info;
    return fstat(fd, &info) == 0 && IsReadOnly(info);
}

bool IsReadOnlyPath(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && IsReadOnly(info);
}

// Up to size bytes, fewer only at the end of the file; -1 when a read fails.
ssize_t ReadUpTo(int fd, void* data, std::size_t size) {
    char* bytes = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = read(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

// Appends the file's records to the emptied table.  False on a failed read,
// a part record at the end, or more records than the table holds; every
// whole record read before the failure is copied, the table never receives
// a part record and nothing is written past it.
bool ReadRecords(int fd, ScrObjectState& state) {
    KeywordEntry chunk[kRecordsPerRead];
    std::size_t records = 0;
    for (;;) {
        ssize_t got = ReadUpTo(fd, chunk, sizeof chunk);
        if (got < 0) return false;
        std::size_t whole = static_cast<std::size_t>(got) / kRecordSize;
        std::size_t room = kMaxKeywords - records;
        std::size_t taken = std::min(whole, room);
        for (std::size_t i = 0; i < taken; ++i) {
            KeywordEntry& entry = state.Keywords[records + i];
            std::memcpy(&entry, &chunk[i], kRecordSize);
            if (entry.Name.length > kMaxNameLength) entry.Name.length = kMaxNameLength;
        }
        if (whole > room || static_cast<std::size_t>(got) % kRecordSize != 0) return false;
        records += whole;
        state.LastKeywordIndex = static_cast<std::int16_t>(records) - 1;
        if (static_cast<std::size_t>(got) < sizeof chunk) return true;
    }
}

}  // namespace

std::int16_t SaveKeywords(std::string_view file_name) noexcept {
    FilePath path(file_name);
    std::size_t records = static_cast<std::size_t>(KeywordCount());
    if (records == 0 || path.empty() || IsReadOnlyPath(path.c_str())) return -1;
    bool saved = platform::ReplaceFileContents(path.c_str(), Working().Keywords, records * kRecordSize);
    return saved ? 0 : -1;
}

std::int16_t LoadKeywords(std::string_view file_name) noexcept {
    FilePath path(file_name);
    if (path.empty()) return -1;
    int fd = open(path.c_str(), O_RDWR | kOpenFlags);
    if (fd < 0) return -1;
    if (IsReadOnlyFile(fd)) {
        close(fd);
        return -1;
    }
    ScrObjectState& state = Working();
    state.LastKeywordIndex = -1;
    bool loaded = ReadRecords(fd, state);
    if (!loaded) state.LastKeywordIndex = -1;
    close(fd);
    InvalidateKeywordIndex();
    return loaded ? 0 : -1;
}

}  // namespace rivevare::tokens
