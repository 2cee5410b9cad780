#pragma once

#include "platform/Scene.hpp"

// The nail file of the shaping steps (hand and foot) and the shaping step's finger panel with
// its nail-shape shop.
struct NailShapperLayout {
  static engine::Template File();
  static engine::Template Panel();
};
