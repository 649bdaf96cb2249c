// Task identity: every OS thread that calls into the library is one task.
#pragma once

#include <cstdint>

namespace rivevare::base {

// The calling thread's task handle: 1..32767, the same for the thread's whole
// life and different from that of every other thread alive at the same time.
// Handles of threads that ended are given out again only after the counter
// has gone round all 32767 values.
uint16_t CurrentTask() noexcept;

}  // namespace rivevare::base
