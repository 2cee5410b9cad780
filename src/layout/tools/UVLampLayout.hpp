#pragma once

#include "platform/Scene.hpp"

// The UV lamp of the curing step, for the hand and the foot alike.
struct UVLampLayout {
  static engine::Template Lamp();
};
