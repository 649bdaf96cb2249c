// Keyword files through LOADKEYWORDS and then SAVEKEYWORDS.  Input: the
// file's bytes.  A file of at most 256 whole 25-byte records loads as that
// many keywords (a name length above 16 counts as 16), any other file fails
// with an empty table, and saving gives the records' bytes back and leaves no
// other file behind.  The files live in a directory of the process's own,
// on a memory file system where there is one: a save syncs its file, which
// on a disk costs more than all the rest of an input.
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_support.h"

namespace {

constexpr std::size_t kRecordSize = 25;
constexpr std::size_t kMaxRecords = 256;

ShortText FileName(const std::string& path) {
    ShortText name{};
    FUZZ_CHECK(path.size() <= 79);
    name.length = static_cast<uint8_t>(path.size());
    path.copy(name.chars, path.size());
    return name;
}

void Write(const std::string& path, const uint8_t* data, std::size_t size) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(size == 0 || write(fd, data, size) == static_cast<ssize_t>(size));
    FUZZ_CHECK(close(fd) == 0);
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// What saving the loaded table gives: the records as read, name lengths cut.
std::string Saved(const uint8_t* data, std::size_t records) {
    std::string saved(reinterpret_cast<const char*>(data), records * kRecordSize);
    for (std::size_t r = 0; r < records; ++r) {
        char& length = saved[r * kRecordSize];
        if (static_cast<uint8_t>(length) > 16) length = 16;
    }
    return saved;
}

// The directory of the files, made at the first input and removed at exit.
class ScratchDirectory {
public:
    ScratchDirectory() : path_(Base() + "/rivevare-kwfuzz-XXXXXX") {
        FUZZ_CHECK(mkdtemp(path_.data()) != nullptr);
        in_path_ = path_ + "/in.kw";
        out_path_ = path_ + "/out.kw";
    }
    ~ScratchDirectory() {
        unlink(in_path_.c_str());
        unlink(out_path_.c_str());
        rmdir(path_.c_str());
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& in_path() const { return in_path_; }
    const std::string& out_path() const { return out_path_; }

    // Whether the directory holds nothing but the input file.
    bool HoldsOnlyTheInput() const {
        DIR* dir = opendir(path_.c_str());
        FUZZ_CHECK(dir != nullptr);
        bool only_input = true;
        while (const dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            if (name != "." && name != ".." && name != "in.kw") only_input = false;
        }
        closedir(dir);
        return only_input;
    }

private:
    static std::string Base() {
        struct stat info;
        if (stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && access("/dev/shm", W_OK) == 0) {
            return "/dev/shm";
        }
        const char* env = getenv("TMPDIR");
        return env != nullptr && *env != '\0' ? env : "/tmp";
    }

    std::string path_;
    std::string in_path_;
    std::string out_path_;
};

void CheckLoadAndSave(const ScratchDirectory& files, const uint8_t* data, std::size_t size) {
    const std::string& in_path = files.in_path();
    const std::string& out_path = files.out_path();
    Write(in_path, data, size);
    ShortText in_name = FileName(in_path);
    ShortText out_name = FileName(out_path);

    FUZZ_CHECK(ADDKEYWORD("BEFORE", 100) == 0);
    int16_t loaded = LOADKEYWORDS(&in_name);
    std::size_t records = size / kRecordSize;
    if (size % kRecordSize != 0 || records > kMaxRecords) {
        FUZZ_CHECK(loaded == -1 && KEYWORDCOUNT() == 0);
        return;
    }
    FUZZ_CHECK(loaded == 0);
    FUZZ_CHECK(KEYWORDCOUNT() == static_cast<int16_t>(records));
    int16_t saved = SAVEKEYWORDS(&out_name);
    if (records == 0) {
        FUZZ_CHECK(saved == -1 && access(out_path.c_str(), F_OK) != 0);
        return;
    }
    FUZZ_CHECK(saved == 0);
    FUZZ_CHECK(Read(out_path) == Saved(data, records));
    unlink(out_path.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchDirectory files;
    FUZZ_CHECK(CREATESCROBJECT() == 0);
    CheckLoadAndSave(files, data, size);
    FUZZ_CHECK(files.HoldsOnlyTheInput());
    rivevare::fuzz::DestroyAndCheckNothingLeft(0);
    return 0;
}
