#pragma once

#include "platform/Scene.hpp"

// The cuticle machine of the cuticle step and its finger panel (the two nozzle buttons with
// their arrows, and zoom out).
struct CuticleMachineLayout {
  static engine::Template Machine();
  static engine::Template Panel();
};
