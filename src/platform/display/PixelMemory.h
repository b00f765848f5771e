#pragma once

namespace zelk {

/// Has every large block, such as the pixels of a rendered drawing, mapped apart from the heap and given back to the
/// system as soon as it is freed. Call it once, first thing in `main`.
///
/// By default the C library raises that threshold each time such a block is freed, so that the many screen-sized
/// images of a session end up inside the heap, whose freed pages it keeps: the resident memory then wanders by tens of
/// megabytes from game to game, and stays higher.
void mapLargeBlocks();

} // namespace zelk
