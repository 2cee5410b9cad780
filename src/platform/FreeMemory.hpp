#pragma once

namespace engine {

// Hands memory the process has freed back to the system. The C library keeps freed blocks in
// its heaps for reuse and gives back only what lies at their very top, so after a page change
// (templates copied, art parsed and uploaded, buffers freed) megabytes stay resident unused.
// Costs about a millisecond, at times ten: on the main thread, call it when the game has been
// quiet for a while, not every frame; while frames keep changing, on a thread of its own.
// Does nothing where the C library offers no way to do it.
void ReturnFreeMemory();
// False where ReturnFreeMemory does nothing: no thread need be started for it.
bool CanReturnFreeMemory();

// Call once at start: from then on every block of a megabyte or more (a
// raster's pixels, a decoded picture) has pages of its own, given back as soon as it is freed.
// Left to itself the C library raises that size to the largest block freed so far, and the
// rasters made after the first large one stay in its heaps, unused, once freed.
void ReturnLargeBlocksWhenFreed();

}  // namespace engine
