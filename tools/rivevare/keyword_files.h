// Keyword files: read the way LOADKEYWORDS reads them, loaded and saved
// through the library with the reason when a call refuses.  The name "-"
// stands for the standard input or output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rivevare::cli {

// The size of one record of a keyword file and the most records a table holds.
constexpr std::size_t kKeywordRecordSize = 25;
constexpr std::size_t kMaxKeywordRecords = 256;

// The records of a keyword file into bytes, refused as LOADKEYWORDS refuses
// it: a file that cannot be opened, more than 256 records, or a length that
// is not a whole number of records.  What is not a regular file (a FIFO, a
// device, a directory) is refused too, and opening never waits; the standard
// input ("-") is read as it comes.  At most 257 records are read, whatever
// the file's size.  nullopt on success, else the reason, naming the file.
std::optional<std::string> ReadKeywordRecords(std::string_view path, std::string& bytes);

// Why LOADKEYWORDS refuses a file that ReadKeywordRecords accepts: it opens
// keyword files for reading and writing.  nullopt when it would not.
std::optional<std::string> WriteRefusal(std::string_view path);

// LOADKEYWORDS and SAVEKEYWORDS; nullopt on success, else what went wrong,
// naming the file.
std::optional<std::string> LoadKeywordFile(std::string_view path);
std::optional<std::string> SaveKeywordFile(std::string_view path);

// A file ("-": the standard input) into bytes, refused when it is longer
// than limit bytes; nullopt on success, else the reason, naming the file.
std::optional<std::string> ReadFile(std::string_view path, std::size_t limit, std::string& bytes);

}  // namespace rivevare::cli
