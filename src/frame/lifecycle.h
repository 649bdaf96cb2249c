// Start-up and unload of the library, and the shared result buffer.
#pragma once

namespace rivevare::frame {

// Runs start-up once, before the first call; later calls do nothing.
void EnsureStarted() noexcept;
// Runs the unload sequence once: every object destroyed in slot order, then
// the result buffer released.  Later calls do nothing.
void Unload() noexcept;

namespace detail {
extern char* result_buffer;
}  // namespace detail

// The shared buffer of 32769 bytes into which words and quoted strings are
// copied; nullptr when it could not be had or after unload.
inline char* ResultBuffer() noexcept { return detail::result_buffer; }

}  // namespace rivevare::frame
