#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

namespace rivevare::platform {
namespace {

// Opening never blocks the call: a FIFO without a reader fails instead of
// waiting for one.
constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK;
// As many links as the kernel follows in one path before it gives ELOOP.
constexpr int kMaxLinkHops = 40;
// Names tried for the new file before giving up: each is taken only if it
// does not exist, so a name someone else holds costs one more try.
constexpr int kNameAttempts = 16;

struct Path {
    char text[PATH_MAX];
};

// Copies the first length bytes of from after the first offset bytes of
// path; false when that does not fit.
bool Place(Path& path, std::size_t offset, const char* from, std::size_t length) {
    if (offset + length >= sizeof path.text) return false;
    std::memcpy(path.text + offset, from, length);
    path.text[offset + length] = '\0';
    return true;
}

// The length of path's directory part, its last '/' included (0: the
// current directory).
std::size_t DirectoryLength(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? static_cast<std::size_t>(slash - path) + 1 : 0;
}

// Follows the symbolic links that the last component of path names, until
// it names something that is not a link (or nothing at all).  False on a
// loop, a path too long or a link that cannot be read.
bool FollowLinks(Path& path) {
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        char link[PATH_MAX];
        ssize_t length = readlink(path.text, link, sizeof link);
        if (length < 0) return errno == EINVAL || errno == ENOENT;
        if (static_cast<std::size_t>(length) == sizeof link) return false;
        std::size_t offset = link[0] == '/' ? 0 : DirectoryLength(path.text);
        if (!Place(path, offset, link, static_cast<std::size_t>(length))) return false;
    }
    return false;
}

// 64 bits that nobody can predict; without the kernel's generator, ones
// that at least differ from call to call (the exclusive create is what
// keeps a planted file or link out, not the name).
std::uint64_t UnpredictableBits() {
    std::uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) return bits;
    static std::atomic<std::uint64_t> calls{0};
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (static_cast<std::uint64_t>(now.tv_nsec) << 20) ^ static_cast<std::uint64_t>(now.tv_sec) ^
           (static_cast<std::uint64_t>(getpid()) << 40) ^ ++calls * 0x9E3779B97F4A7C15u;
}

// Creates a new, empty file beside target with a name of its own and the
// given mode (less the umask); its descriptor, or -1.
int CreateBeside(const char* target, Path& created, mode_t mode) {
    constexpr char kPrefix[] = ".rivevare-";
    constexpr char kDigits[] = "0123456789abcdef";
    std::size_t directory = DirectoryLength(target);
    if (!Place(created, 0, target, directory) ||
        !Place(created, directory, kPrefix, sizeof kPrefix - 1)) {
        return -1;
    }
    std::size_t digits_at = directory + sizeof kPrefix - 1;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        char digits[16];
        std::uint64_t bits = UnpredictableBits();
        for (char& digit : digits) {
            digit = kDigits[bits & 15];
            bits >>= 4;
        }
        if (!Place(created, digits_at, digits, sizeof digits)) return -1;
        int fd = open(created.text, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// True when every byte was written.
bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The old owner and group where the system lets the caller give them (root
// can; another user can often give at least the group).  Otherwise the file
// stays the caller's, its mode still deciding who may use it.
bool TakeOwner(int fd, const struct stat& old) {
    return fchown(fd, old.st_uid, old.st_gid) == 0 || fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// The owner first: changing it may clear the set-user and set-group bits,
// which the mode then puts back.  Only the mode must take.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
    TakeOwner(fd, old);
    return fchmod(fd, old.st_mode & 07777) == 0;
}

// Writes the bytes to a new file beside the one path names (after its
// links), and renames it over that one once they are all on the disk.  old
// is the replaced file's status, nullptr for a new file.
bool ReplaceRegular(const char* path, const struct stat* old, const void* data, std::size_t size) {
    Path target;
    if (!Place(target, 0, path, std::strlen(path)) || !FollowLinks(target)) return false;
    // A replacement starts readable by its creator alone and takes the old
    // file's mode before it holds anything; a new file is created as a plain
    // create would make it.
    Path created;
    int fd = CreateBeside(target.text, created, old != nullptr ? 0600 : 0666);
    if (fd < 0) return false;
    bool done = (old == nullptr || TakeOwnerAndMode(fd, *old)) && WriteAll(fd, data, size) && fsync(fd) == 0;
    done = close(fd) == 0 && done;
    done = done && rename(created.text, target.text) == 0;
    if (!done) unlink(created.text);
    return done;
}

}  // namespace

bool ReplaceFileContents(const char* path, const void* data, std::size_t size) noexcept {
    int fd = open(path, O_WRONLY | kOpenFlags);
    if (fd < 0) return errno == ENOENT && ReplaceRegular(path, nullptr, data, size);
    struct stat info;
    bool known = fstat(fd, &info) == 0;
    if (known && S_ISREG(info.st_mode)) {
        close(fd);
        return ReplaceRegular(path, &info, data, size);
    }
    bool done = known && WriteAll(fd, data, size);
    return close(fd) == 0 && done;
}

}  // namespace rivevare::platform
