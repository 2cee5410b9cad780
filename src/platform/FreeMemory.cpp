/*
 * Wraps glibc's malloc controls; with another C library the same calls compile to nothing.
 */
#include "platform/FreeMemory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

bool CanReturnFreeMemory() {
#if defined(__GLIBC__)
  return true;
#else
  return false;
#endif
}

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
  // Setting the threshold explicitly also switches off glibc's own adjustment of it.
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

}  // namespace engine
