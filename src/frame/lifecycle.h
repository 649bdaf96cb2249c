// Start-up and unload of the library, and the shared result buffer.
#pragma once

namespace rivevare::frame {

// Runs start-up once, before the first call; later calls do nothing.
void EnsureStarted() noexcept;
// Runs the unload sequence once: every object destroyed in slot order, then
// the result buffer released.  Later calls do nothing.
void Unload() noexcept;

// The shared buffer of 32769 bytes into which words and quoted strings are
// copied; nullptr when it could not be had or after unload.
char* ResultBuffer() noexcept;

}  // namespace rivevare::frame
