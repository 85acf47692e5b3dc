#include "engine/core/HeapUsage.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUPERHERO_HEAP_FROM_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SUPERHERO_HEAP_FROM_SANITIZER 1
#endif

#if defined(SUPERHERO_HEAP_FROM_SANITIZER)
// Part of the sanitizer runtime's allocator interface; declared here since not every compiler ships its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace engine {

std::size_t GetHeapBytesInUse() {
#if defined(SUPERHERO_HEAP_FROM_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace engine
