// Writing a file's whole contents so that a failure part way never costs
// the contents it had.
#pragma once

#include <cstddef>

namespace rivevare::platform {

// Makes the size bytes at data the whole contents of the file at path.
//
// A regular file, or one that does not exist yet, is replaced only once every
// byte is written and synced: the bytes go to a new file in the same
// directory, which then takes over the name.  It keeps the old file's
// permission bits and, where the system allows, its owner and group; a new
// file gets the bits a plain create would give (0666 less the umask).  A
// symbolic link is followed to the file it names, which is replaced; the
// link stays.  On any failure the new file is removed and the old one is as
// it was.
//
// Anything else that opens for writing without blocking (a FIFO with a
// reader, a device) is written directly and keeps what it was given.
//
// False on any failure, and when the file exists but cannot be opened for
// writing.  Replacing breaks hard links: the other names keep the old file.
bool ReplaceFileContents(const char* path, const void* data, std::size_t size) noexcept;

}  // namespace rivevare::platform
