#pragma once

#include <cstddef>

namespace zelk {

/// Has every large block, such as the pixels of a rendered drawing, mapped apart from the heap and given back to the
/// system as soon as it is freed. Call it once, first thing in `main`.
///
/// By default the C library raises that threshold each time such a block is freed, so that the many screen-sized
/// images of a session end up inside the heap, whose freed pages it keeps: the resident memory then wanders by tens of
/// megabytes from game to game, and stays higher.
void mapLargeBlocks();

/// Gives back to the system the pages that freed blocks leave inside the heaps, which the C library otherwise keeps:
/// after a game the render threads' heaps hold megabytes of them, more or fewer with whichever thread freed what. It
/// walks every heap, a few milliseconds: call it at a quiet moment, as when a game has ended.
void releaseFreedPages();

/// Has the system back every page of the `bytes` bytes from `start` now, without writing to them. A page that is new
/// to the process costs it a fault when it is first written, and the system a cleared page: a few microseconds each,
/// most of the time that the first frame takes to fill a window's new buffer. Called on another thread, it readies
/// such memory while the frame is being prepared; what is written meanwhile stays. False where the system cannot.
bool populatePages(const void* start, std::size_t bytes);

} // namespace zelk
