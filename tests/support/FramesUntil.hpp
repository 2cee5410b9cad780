#pragma once

#include "platform/Engine.hpp"

// Runs frames of `seconds` until `done` holds (checked before each frame), at most `limit`
// frames; how many it took, or -1 when `done` never held.
template <class Done>
int FramesUntil(engine::Engine& engine, double seconds, Done&& done, int limit) {
  for (int i = 0; i <= limit; ++i) {
    if (done()) return i;
    engine.Frame(seconds);
  }
  return -1;
}
