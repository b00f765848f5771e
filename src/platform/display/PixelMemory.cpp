/*
 * Steers when the system hands out and takes back memory pages; where the platform lacks the
 * calls, nothing happens.
 */
#include "platform/display/PixelMemory.h"

#include <cstdint>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zelk {

void mapLargeBlocks() {
#if defined(__GLIBC__)
    constexpr int LARGE_BLOCK = 256 * 1024; // A picture of 256 x 256 pixels.
    // Setting the threshold by hand also ends its automatic raising.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

void releaseFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool populatePages([[maybe_unused]] const void* start, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // `madvise` wants the start of a page: with pages of 4096 bytes, address 10000 becomes 8192,
    // and the length grows to match.
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(start) + bytes;
    // Memory that is unmapped meanwhile only makes the call fail.
    return bytes == 0 || madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0;
#else
    return false;
#endif
}

} // namespace zelk
