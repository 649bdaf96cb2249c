// The 6-byte real: exponent byte (bias 129, 0 = zero), then a 39-bit fraction
// least significant byte first, the sign in the top bit of byte 5.
#pragma once

#include <cstdint>

namespace rivevare {

struct Real6 {
    std::uint8_t bytes[6];
};
static_assert(sizeof(Real6) == 6);

}  // namespace rivevare
