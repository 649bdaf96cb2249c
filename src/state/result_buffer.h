// The shared buffer of 32769 bytes into which the scanner, PARSEUNTIL and
// the tokenizer's quoted strings copy their text.  It belongs to the
// library, not to an object; the library's start-up provides it.
#pragma once

namespace rivevare::state {

namespace detail {
extern char* result_buffer;
}  // namespace detail

// The buffer; nullptr when it could not be had, or between unload and
// start-up.
inline char* ResultBuffer() noexcept { return detail::result_buffer; }
inline void SetResultBuffer(char* buffer) noexcept { detail::result_buffer = buffer; }

}  // namespace rivevare::state
