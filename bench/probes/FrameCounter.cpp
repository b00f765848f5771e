#include <QBackingStore>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

// Preloaded into a program, this notes the time of every frame that it hands to the window system, one line a frame
// in the file that ZELK_FRAME_LOG names, so that frames can be counted from outside without changing the program.

void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset) {
    using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);
    static const auto real =
        reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    static FILE* const log = [] {
        const char* path = std::getenv("ZELK_FRAME_LOG");
        return path ? std::fopen(path, "a") : nullptr;
    }();
    if (log) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(log, "%lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
        std::fflush(log);
    }
    real(this, region, window, offset);
}
