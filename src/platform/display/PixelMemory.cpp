#include "platform/display/PixelMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zelk {

void mapLargeBlocks() {
#if defined(__GLIBC__)
    constexpr int LARGE_BLOCK = 256 * 1024; // A picture of 256 x 256 pixels.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

void releaseFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace zelk
