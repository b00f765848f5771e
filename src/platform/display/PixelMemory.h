#pragma once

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

} // namespace zelk
