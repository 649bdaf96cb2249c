/*
 * Restores a state's delimiters and operators, leaving its tables and AlphaMode untouched.
 */
#include "state/object_state.h"

namespace rivevare::state {



constinit const char kDefaultDelimiters[33] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 0,
};

void ResetSettings(ScrObjectState& state) noexcept {
    // The 33 bytes include the terminating NUL; later bytes of the field keep their content.
    std::memcpy(state.Delimiters, kDefaultDelimiters, sizeof kDefaultDelimiters);
    base::Assign(state.Operators, kDefaultOperators);
}

}  // namespace rivevare::state
