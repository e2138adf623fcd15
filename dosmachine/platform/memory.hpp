// The free-memory query.
#pragma once

#include <cstdint>

namespace kvz {

/// The bytes that the program may use. Measured once: the machine's own needs are too small to matter.
std::uint64_t freeMemory();

} // namespace kvz
