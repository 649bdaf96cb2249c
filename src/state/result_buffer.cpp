/*
 * Defines the shared buffer pointer, null until SetResultBuffer stores an address.
 */
#include "state/result_buffer.h"

namespace rivevare::state {

constinit char* detail::result_buffer = nullptr;

}  // namespace rivevare::state
