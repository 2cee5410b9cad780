#pragma once

#include "platform/Scene.hpp"

// The hangnail scissors of the hangnail step and its finger panel (back to the whole hand).
struct ScissorLayout {
  static engine::Template Scissors();
  static engine::Template Panel();
};
