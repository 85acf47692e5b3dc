#pragma once

#include <cstddef>

namespace engine {

// Bytes the program has allocated and not yet freed, as the allocator counts them (under AddressSanitizer, its
// own count, which leaves out the quarantine of freed blocks). For watching long runs for growth.
[[nodiscard]] std::size_t GetHeapBytesInUse();

}  // namespace engine
