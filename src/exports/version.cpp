// Exported extension calls that describe the library itself.
#include <rivevare/rivevare.h>

extern "C" {

// A constant: no state is read, so neither the lock nor start-up is needed.
const char* rv_version(void) noexcept { return RIVEVARE_VERSION_STRING; }

}  // extern "C"
