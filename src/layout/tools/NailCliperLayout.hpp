#pragma once

#include "platform/Scene.hpp"

// The nail clipper of the clipping steps (hand and foot).
struct NailCliperLayout {
  static engine::Template Clipper();
};
