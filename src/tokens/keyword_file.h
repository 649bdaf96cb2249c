// The keyword file: the byte image of the keyword table's 25-byte records,
// one after the other, with no header.
//
// A file name is the host's ShortText: cut to 79 characters, ending at a NUL
// if one occurs, and handed to the file system unconverted.  An empty name
// is refused with -1 and touches no file (it never means standard input or
// output).
#pragma once

#include <cstdint>
#include <string_view>

namespace rivevare::tokens {

// Writes records 0..LastKeywordIndex of the working table, all 25 bytes of
// each as the table holds them, as the whole contents of the file.  A
// regular file is replaced only once every record is written, so that a
// failed save (a full disk) leaves the file as it was; a new one is created
// with mode 0666 less the umask.  A FIFO or device takes the records
// directly.  0, or -1 when the table is empty (no file touched), the file
// is read-only or cannot be created, or a write fails.
std::int16_t SaveKeywords(std::string_view file_name) noexcept;

// Replaces the working table with the records of an existing file opened for
// reading and writing.  0, also for an empty file; -1 with the table
// unchanged when the file cannot be opened so; -1 with the table empty when
// a read fails, the length is not a multiple of 25, or the file holds more
// than 256 records (nothing is written past the table).  Records are taken
// as the file holds them, a name length above 16 stored as 16.
std::int16_t LoadKeywords(std::string_view file_name) noexcept;

}  // namespace rivevare::tokens
