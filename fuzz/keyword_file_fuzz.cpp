// Keyword files through LOADKEYWORDS and then SAVEKEYWORDS.  Input: the
// file's bytes.  A file of at most 256 whole 25-byte records loads as that
// many keywords (a name length above 16 counts as 16), any other file fails
// with an empty table, and saving gives the records' bytes back.  The files live in
// a directory of their own that is removed after every input.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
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
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, file) == size);
    FUZZ_CHECK(std::fclose(file) == 0);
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

void CheckLoadAndSave(const std::string& dir, const uint8_t* data, std::size_t size) {
    std::string in_path = dir + "/in.kw";
    std::string out_path = dir + "/out.kw";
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
    static const std::string tmp = [] {
        const char* env = getenv("TMPDIR");
        return std::string(env != nullptr && *env != '\0' ? env : "/tmp");
    }();
    std::string pattern = tmp + "/rivevare-kwfuzz-XXXXXX";
    FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);

    FUZZ_CHECK(CREATESCROBJECT() == 0);
    CheckLoadAndSave(pattern, data, size);
    unlink((pattern + "/in.kw").c_str());
    FUZZ_CHECK(rmdir(pattern.c_str()) == 0);
    rivevare::fuzz::ResetAndCheckNothingLeft();
    return 0;
}
