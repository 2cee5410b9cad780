#pragma once

namespace engine {

// Hands memory the process has freed back to the system. The C library keeps freed blocks in
// its heaps for reuse and gives back only what lies at their very top, so after a page change
// (templates copied, art parsed and uploaded, buffers freed) megabytes stay resident unused.
// Costs about a millisecond: call it when the game has been quiet for a while, not every frame.
// Does nothing where the C library offers no way to do it.
void ReturnFreeMemory();

}  // namespace engine
