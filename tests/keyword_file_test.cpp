// The keyword file: records written and read back byte for byte, file names,
// and every failure with the table state it leaves.  Files live in a
// temporary directory of each test's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "frame/object_state.h"
#include "rivevare/rivevare.h"
#include "support/keyword_scan.h"
#include "support/task_thread.h"
#include "tokens/keywords.h"

namespace rivevare::tokens {
namespace {

using testing::TaskThread;

// One 25-byte record; the name's unused bytes are filled with fill.
std::string Record(std::string_view name, int16_t token, uint16_t extra_word = 0,
                   uint32_t extra_long = 0, char fill = '\0', uint8_t length_byte = 0xFF) {
    std::string record(25, '\0');
    record[0] = static_cast<char>(length_byte != 0xFF ? length_byte : name.size());
    std::string chars(16, fill);
    chars.replace(0, name.size(), name);
    record.replace(1, 16, chars);
    std::memcpy(&record[17], &token, 2);
    std::memcpy(&record[19], &extra_word, 2);
    std::memcpy(&record[21], &extra_long, 4);
    return record;
}

std::string Records(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += Record("R" + std::to_string(i), static_cast<int16_t>(1000 + i));
    return bytes;
}

std::string TableBytes() {
    return std::string(reinterpret_cast<const char*>(Working().Keywords),
                       static_cast<size_t>(KEYWORDCOUNT()) * 25);
}

std::string KeywordName(int16_t n) {
    ShortText result{};
    GETKEYWORD(&result, n);
    return std::string(result.chars, result.length);
}

ShortText FileName(std::string_view name) {
    ShortText text;
    std::memset(&text, 'Z', sizeof text);  // no NUL after the name
    text.length = static_cast<uint8_t>(name.size());
    std::memcpy(text.chars, name.data(), name.size());
    return text;
}

int16_t Save(std::string_view path) {
    ShortText name = FileName(path);
    return SAVEKEYWORDS(&name);
}

int16_t Load(std::string_view path) {
    ShortText name = FileName(path);
    return LOADKEYWORDS(&name);
}

bool CanCreate(const std::string& path) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    close(fd);
    unlink(path.c_str());
    return true;
}

bool CanOpenForWriting(const std::string& path) {
    int fd = open(path.c_str(), O_RDWR);
    if (fd >= 0) close(fd);
    return fd >= 0;
}

// Sets or clears the file system's immutable flag; false where it has none.
bool SetImmutable(const std::string& path, bool on) {
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
}

class KeywordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "rivevare_kw_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        if (!immutable.empty()) SetImmutable(immutable, false);
        std::filesystem::remove_all(dir);
    }

    std::string Path(std::string_view name) const { return dir + "/" + std::string(name); }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A file that cannot be opened for writing.  Its permission bits do that
    // for an ordinary user; root passes them, so the immutable flag is set
    // too where the file system has one.  False when neither works.
    bool MakeReadOnly(const std::string& path) {
        chmod(path.c_str(), 0444);
        if (CanOpenForWriting(path) && SetImmutable(path, true)) immutable = path;
        return !CanOpenForWriting(path);
    }

    std::string dir;
    std::string immutable;
};

TEST_F(KeywordFileTest, SavesTheRecordsAsTheyAreAndLoadsThemInAnotherTask) {
    TaskThread writer, reader;
    ASSERT_EQ(writer.Run(CREATESCROBJECT), 0);
    ASSERT_EQ(reader.Run(CREATESCROBJECT), 1);
    std::string path = Path("three.kw");
    std::string table = writer.Run([&] {
        EXPECT_EQ(ADDKEYWORD("print", 100), 0);
        EXPECT_EQ(ADDKEYWORD("GOTO", 300), 1);
        EXPECT_EQ(ADDKEYWORD("END", 32), 2);
        EXPECT_EQ(Save(path), 0);
        return TableBytes();
    });
    EXPECT_EQ(table.size(), 75u);
    EXPECT_EQ(Contents(path), table);

    reader.Run([&] {
        EXPECT_EQ(ADDKEYWORD("OLD", 500), 0);
        EXPECT_EQ(Load(path), 0);
        EXPECT_EQ(KEYWORDCOUNT(), 3);
        EXPECT_EQ(KeywordName(1), "PRINT");
        EXPECT_EQ(KeywordName(2), "GOTO");
        EXPECT_EQ(KeywordName(3), "END");
        EXPECT_EQ(GETKEYWORDTOKEN("GOTO"), 300);
        EXPECT_EQ(GETKEYWORDTOKEN("OLD"), -1);
        EXPECT_EQ(TableBytes(), table);
    });
    EXPECT_EQ(writer.Run(KEYWORDCOUNT), 3);
    EXPECT_EQ(writer.Run([] { return GETKEYWORDTOKEN("print"); }), -1);
}

// Lower case, tokens below 32 and negative, bytes after the names and the
// two uninterpreted fields: all come back byte for byte.
TEST_F(KeywordFileTest, RecordsGoThroughALoadAndASaveUnchanged) {
    std::string bytes = Record("lower", 5, 0x0102, 0x03040506, '\x7f') +
                        Record("NEG", -300, 0xFFFF, 0xFFFFFFFF, 'x') +
                        Record("", 0, 0xA5A5, 0x5A5A5A5A, '\x01') +
                        Record("NEG", 700, 1, 2, '\0') +
                        Record("SIXTEEN_CHARS_XY", 32767, 0x8000, 0x80000000);
    Write(Path("in.kw"), bytes);
    ASSERT_EQ(Load(Path("in.kw")), 0);
    EXPECT_EQ(KEYWORDCOUNT(), 5);
    EXPECT_EQ(TableBytes(), bytes);
    EXPECT_EQ(GETKEYWORDTOKEN("lower"), 5);
    EXPECT_EQ(GETKEYWORDTOKEN("LOWER"), -1);
    EXPECT_EQ(GETKEYWORDTOKEN("NEG"), -300);
    EXPECT_EQ(GETKEYWORDTOKEN(""), 0);
    ShortText name{};
    GETTOKENKEYWORD(&name, 700);
    EXPECT_EQ(View(name), "NEG");

    ASSERT_EQ(Save(Path("out.kw")), 0);
    EXPECT_EQ(Contents(Path("out.kw")), bytes);
}

TEST_F(KeywordFileTest, ANameLengthAbove16IsStoredAs16) {
    Write(Path("long.kw"), Record("ABCDEFGHIJKLMNOP", 100, 7, 8, '\0', 20));
    ASSERT_EQ(Load(Path("long.kw")), 0);
    EXPECT_EQ(+Working().Keywords[0].Name.length, 16);
    EXPECT_EQ(KeywordName(1), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(GETKEYWORDTOKEN("ABCDEFGHIJKLMNOP"), 100);
    ASSERT_EQ(Save(Path("out.kw")), 0);
    EXPECT_EQ(Contents(Path("out.kw")), Record("ABCDEFGHIJKLMNOP", 100, 7, 8));
}

// ADDKEYWORD writes only the name and the token, so after ZAPKEYWORDS the
// record keeps the other bytes of the keyword that was there before.
TEST_F(KeywordFileTest, AddAfterZapCarriesTheOldRecordsBytesIntoTheFile) {
    Write(Path("in.kw"), Record("ABCDEFGHIJKLMNOP", 100, 0x1234, 0x89ABCDEF) + Record("SECOND", 101, 9, 9));
    ASSERT_EQ(Load(Path("in.kw")), 0);
    ZAPKEYWORDS();
    ASSERT_EQ(ADDKEYWORD("xy", 300), 0);
    ASSERT_EQ(Save(Path("out.kw")), 0);
    EXPECT_EQ(Contents(Path("out.kw")), Record("XYCDEFGHIJKLMNOP", 300, 0x1234, 0x89ABCDEF, '\0', 2));
}

TEST_F(KeywordFileTest, LoadFailuresAndTheTableTheyLeave) {
    std::filesystem::create_directory(Path("a_directory"));
    const struct {
        const char* what;
        std::string file;  // written unless empty path
        int records;       // in the file
        bool write;
        int16_t result;
        int16_t count;     // KEYWORDCOUNT afterwards; 1 is the table as it was
    } cases[] = {
        {"empty file", "", 0, true, 0, 0},
        {"one record", Records(1), 1, true, 0, 1},
        {"three records and 5 bytes", Records(3) + "12345", 3, true, -1, 0},
        {"24 bytes", Records(1).substr(0, 24), 0, true, -1, 0},
        {"256 records", Records(256), 256, true, 0, 256},
        {"257 records", Records(257), 257, true, -1, 0},
        {"no such file", "", 0, false, -1, 1},
        {"a_directory", "", 0, false, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZAPKEYWORDS();
        ASSERT_EQ(ADDKEYWORD("KEEP", 100), 0);
        std::string variables(reinterpret_cast<const char*>(Working().Variables), 277);
        std::string path = Path(c.what);
        if (c.write) Write(path, c.file);
        EXPECT_EQ(Load(path), c.result);
        EXPECT_EQ(KEYWORDCOUNT(), c.count);
        EXPECT_EQ(GETKEYWORDTOKEN("KEEP"), c.count == 1 && !c.write ? 100 : -1);
        if (c.result == 0 && c.count > 0) {
            EXPECT_EQ(GETKEYWORDTOKEN(("R" + std::to_string(c.count - 1)).c_str()), 1000 + c.count - 1);
        }
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(Working().Variables), 277), variables);
    }
}

// A load that fails on a part record has still copied the whole records
// before it: an added keyword then carries their uninterpreted bytes.
TEST_F(KeywordFileTest, AFailedLoadLeavesTheWholeRecordsBytes) {
    for (int records : {3, 64, 65}) {
        SCOPED_TRACE(records);
        ZAPKEYWORDS();
        std::string bytes;
        for (int i = 0; i < records; ++i) bytes += Record("F" + std::to_string(i), 1000, 0x2222, 0x22222222);
        Write(Path("part.kw"), bytes + "12345");
        EXPECT_EQ(Load(Path("part.kw")), -1);
        EXPECT_EQ(KEYWORDCOUNT(), 0);
        ASSERT_EQ(ADDKEYWORD("K", 300), 0);
        ASSERT_EQ(Save(Path("out.kw")), 0);
        EXPECT_EQ(Contents(Path("out.kw")), Record("K0", 300, 0x2222, 0x22222222, '\0', 1));
    }
}

// A keyword's token is the code NEXTTOKEN gives its word, a negative one
// too; a record holding -1 cannot be told from no keyword.
TEST_F(KeywordFileTest, LoadedNegativeTokensAreTheWordsCodes) {
    Write(Path("negative.kw"), Record("NEGD", -7) + Record("NEGD", 600) + Record("MINUSONE", -1) +
                                   Record("ASNUMBER", -9));
    ASSERT_EQ(Load(Path("negative.kw")), 0);
    const struct {
        const char* line;
        int16_t code;
    } cases[] = {{"negd", -7}, {"minusone", NT_NOT_A_TOKEN}, {"AsNumber", NT_NUMBER}};
    for (const auto& c : cases) {
        ShortText text{};
        int16_t pos = 0;
        int16_t code = 0;
        NEXTTOKEN(&text, &pos, c.line, &code);
        EXPECT_EQ(code, c.code) << c.line;
        EXPECT_EQ(pos, static_cast<int16_t>(std::strlen(c.line))) << c.line;
    }
}

TEST_F(KeywordFileTest, AnEmptyOrNullNameIsRefused) {
    ASSERT_EQ(ADDKEYWORD("KEEP", 100), 0);
    ShortText empty = FileName("");
    ShortText nul_first = FileName(std::string_view("\0abc", 4));
    for (const ShortText* name : {&empty, &nul_first, static_cast<ShortText*>(nullptr)}) {
        EXPECT_EQ(LOADKEYWORDS(name), -1);
        EXPECT_EQ(SAVEKEYWORDS(name), -1);
        EXPECT_EQ(GETKEYWORDTOKEN("KEEP"), 100);
    }
}

// Root passes permission bits; see MakeReadOnly.
TEST_F(KeywordFileTest, AReadOnlyFileIsNotLoaded) {
    std::string path = Path("read_only.kw");
    Write(path, Records(2));
    if (!MakeReadOnly(path)) GTEST_SKIP() << "no way to make a file that root cannot open for writing";
    ASSERT_EQ(ADDKEYWORD("KEEP", 100), 0);
    EXPECT_EQ(Load(path), -1);
    EXPECT_EQ(KEYWORDCOUNT(), 1);
    EXPECT_EQ(GETKEYWORDTOKEN("KEEP"), 100);
}

TEST_F(KeywordFileTest, SaveFailures) {
    std::string existing = Path("existing.kw");
    Write(existing, "untouched");
    EXPECT_EQ(Save(existing), -1);  // the table is empty
    EXPECT_EQ(Contents(existing), "untouched");

    ASSERT_EQ(ADDKEYWORD("KEEP", 100), 0);
    EXPECT_EQ(Save(Path("no_such_directory/x.kw")), -1);
    EXPECT_EQ(Save(dir), -1);
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(Save("/dev/full"), -1);
    }
    EXPECT_EQ(KEYWORDCOUNT(), 1);
}

// SAVEKEYWORDS in a child process whose files may grow to limit bytes,
// with SIGXFSZ ignored so that a write past it fails instead of killing.
int16_t SaveWithFileSizeLimit(const std::string& path, rlim_t limit) {
    pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit bound{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &bound) != 0) _exit(2);
        _exit(Save(path) == -1 ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 99;
    return WEXITSTATUS(status) == 1 ? -1 : WEXITSTATUS(status) == 0 ? 0 : 99;
}

std::set<std::string> Entries(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
}

// A save that fails part way (the disk full) leaves the old file whole and
// nothing else behind; a file it would have created does not appear.
TEST_F(KeywordFileTest, AFailedWriteLeavesTheOldFileAsItWas) {
    std::string existing = Path("good.kw");
    Write(existing, Records(3));
    for (int i = 0; i < 100; ++i) ASSERT_GE(ADDKEYWORD(("K" + std::to_string(i)).c_str(), 1000), 0);
    for (rlim_t limit : {0, 1010, 2499}) {
        SCOPED_TRACE(limit);
        EXPECT_EQ(SaveWithFileSizeLimit(existing, limit), -1);
        EXPECT_EQ(Contents(existing), Records(3));
        EXPECT_EQ(SaveWithFileSizeLimit(Path("new.kw"), limit), -1);
        EXPECT_EQ(Entries(dir), std::set<std::string>{"good.kw"});
    }
    EXPECT_EQ(SaveWithFileSizeLimit(existing, 2500), 0);
    EXPECT_EQ(Contents(existing), TableBytes());
}

// The new contents are written beside the file; a directory that takes no
// new entries therefore refuses the save, and the file stays as it was.
// Root passes permission bits, so the immutable flag is set where it can be.
TEST_F(KeywordFileTest, ASaveIntoADirectoryThatTakesNoNewFilesFails) {
    std::string locked = Path("locked");
    ASSERT_TRUE(std::filesystem::create_directory(locked));
    std::string file = locked + "/in_locked.kw";
    Write(file, Records(2));
    ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
    std::string probe = locked + "/probe";
    if (CanCreate(probe) && SetImmutable(locked, true)) immutable = locked;
    if (CanCreate(probe)) GTEST_SKIP() << "no way to make a directory that root cannot write";
    ASSERT_EQ(ADDKEYWORD("KEEP", 100), 0);
    EXPECT_EQ(Save(file), -1);
    EXPECT_EQ(Contents(file), Records(2));
    EXPECT_EQ(Entries(locked), std::set<std::string>{"in_locked.kw"});
}

// A save through a symbolic link replaces the file at the end of the chain
// (creating it when it is missing) and leaves the links as they were; a
// device at the end is written directly.
TEST_F(KeywordFileTest, ASaveWritesThroughLinksToTheFileTheyName) {
    ASSERT_EQ(ADDKEYWORD("ONE", 100), 0);
    Write(Path("real.kw"), Records(5));
    ASSERT_EQ(symlink("real.kw", Path("near").c_str()), 0);
    ASSERT_EQ(symlink(Path("near").c_str(), Path("far").c_str()), 0);
    ASSERT_EQ(symlink("missing.kw", Path("dangling").c_str()), 0);
    ASSERT_EQ(symlink("/dev/full", Path("full").c_str()), 0);
    ASSERT_EQ(symlink("/dev/null", Path("null").c_str()), 0);
    const struct {
        const char* link;
        int16_t result;
        const char* file;  // where the records land, nullptr for a device
    } cases[] = {
        {"near", 0, "real.kw"},   {"far", 0, "real.kw"}, {"dangling", 0, "missing.kw"},
        {"full", -1, nullptr},    {"null", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        if (c.file != nullptr) Write(Path(c.file), "old");
        std::string target = std::filesystem::read_symlink(Path(c.link));
        EXPECT_EQ(Save(Path(c.link)), c.result);
        EXPECT_TRUE(std::filesystem::is_symlink(Path(c.link)));
        EXPECT_EQ(std::filesystem::read_symlink(Path(c.link)), target);
        if (c.file != nullptr) {
            EXPECT_EQ(Contents(Path(c.file)), TableBytes());
        }
    }
    EXPECT_EQ(Entries(dir), (std::set<std::string>{"real.kw", "missing.kw", "near", "far", "dangling", "full", "null"}));
}

// The replaced file keeps its permission bits, whatever the umask.
TEST_F(KeywordFileTest, ASaveKeepsTheFilesMode) {
    ASSERT_EQ(ADDKEYWORD("ONE", 100), 0);
    std::string path = Path("mode.kw");
    for (mode_t mode : {0604, 0600, 0777}) {
        SCOPED_TRACE(mode);
        Write(path, "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        mode_t old_mask = umask(022);
        EXPECT_EQ(Save(path), 0);
        umask(old_mask);
        struct stat info{};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(Contents(path), TableBytes());
    }
}

TEST_F(KeywordFileTest, SaveEmptiesAnExistingFileAndCreatesWithTheUmask) {
    ASSERT_EQ(ADDKEYWORD("ONE", 100), 0);
    ASSERT_EQ(ADDKEYWORD("TWO", 101), 1);
    std::string existing = Path("existing.kw");
    Write(existing, std::string(1000, 'x'));
    ASSERT_EQ(Save(existing), 0);
    EXPECT_EQ(Contents(existing), TableBytes());

    mode_t old_mask = umask(027);
    EXPECT_EQ(Save(Path("new.kw")), 0);
    umask(old_mask);
    struct stat info{};
    ASSERT_EQ(stat(Path("new.kw").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(KeywordFileTest, TheNameIsItsLengthPrefixedCharactersUpToANulAnd79) {
    ASSERT_EQ(ADDKEYWORD("KEEP", 100), 0);
    std::string prefix = Path("");
    ASSERT_LT(prefix.size(), 70u) << "temporary directory name too long for this test";
    std::string long_name = prefix + std::string(79 - prefix.size(), 'n');
    const struct {
        std::string given;
        std::string file;
    } cases[] = {
        {prefix + "plain.kw", prefix + "plain.kw"},
        {prefix + std::string("nul.kw\0junk", 11), prefix + "nul.kw"},
        {long_name + "cut_off", long_name},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Save(c.given), 0) << c.file;
        EXPECT_EQ(Contents(c.file), TableBytes()) << c.file;
        ZAPKEYWORDS();
        EXPECT_EQ(Load(c.given), 0) << c.file;
        EXPECT_EQ(GETKEYWORDTOKEN("KEEP"), 100) << c.file;
    }
    // The characters after the length byte's count are not part of the name
    // (FileName leaves no NUL after it).
    EXPECT_FALSE(std::filesystem::exists(prefix + "plain.kwZ"));
}

// A load that replaces the table with as many records must not leave the
// name index of the old ones.
TEST_F(KeywordFileTest, ALoadOfAsManyRecordsIsSeenByTheLookups) {
    ASSERT_EQ(ADDKEYWORD("PRINT", 100), 0);
    ASSERT_EQ(GETKEYWORDTOKEN("PRINT"), 100);
    Write(Path("one.kw"), Record("LIST", 200));
    ASSERT_EQ(Load(Path("one.kw")), 0);
    EXPECT_EQ(GETKEYWORDTOKEN("PRINT"), -1);
    EXPECT_EQ(GETKEYWORDTOKEN("LIST"), 200);
}

TEST_F(KeywordFileTest, LookupsOverLoadedRandomTablesAgreeWithTheScan) {
    testing::RandomKeywords random(7);
    std::string path = Path("random.kw");
    for (int round = 0; round < 100; ++round) {
        int count = random.Below(kMaxKeywords + 1);
        std::string bytes;
        for (int i = 0; i < count; ++i) {
            KeywordEntry entry = random.Record();
            bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
        }
        Write(path, bytes);
        ASSERT_EQ(Load(path), 0);
        ASSERT_EQ(KEYWORDCOUNT(), count);
        for (int probe = 0; probe < 200; ++probe) {
            std::string name = random.Below(2) == 0 && count > 0
                                   ? std::string(testing::RecordName(Working().Keywords[random.Below(count)]))
                                   : random.Name();
            ASSERT_EQ(LookupKeywordName(name), testing::ScanKeywordName(name))
                << "round " << round << " name '" << name << "'";
        }
    }
}

// A mode without any write permission makes a file read-only, also for a
// user whom the file system lets write it anyway (root).
TEST_F(KeywordFileTest, AFileWithoutWritePermissionIsReadOnlyForEveryUser) {
    std::string path = Path("mode_0444.kw");
    Write(path, Records(2));
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(ADDKEYWORD("KEEP", 100), 0);
    EXPECT_EQ(Load(path), -1);
    EXPECT_EQ(KEYWORDCOUNT(), 1);
    EXPECT_EQ(Save(path), -1);
    EXPECT_EQ(Contents(path), Records(2));
    ASSERT_EQ(chmod(path.c_str(), 0200), 0);  // writable by its owner only
    EXPECT_EQ(Save(path), 0);
}

}  // namespace
}  // namespace rivevare::tokens
