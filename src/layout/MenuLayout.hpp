#pragma once

#include "platform/Scene.hpp"

// The main menu page: the salon backdrop, the title in the mirror, the level reached, Play, the
// sound switch and the settings row.
struct MenuLayout {
  static engine::Template Page(const char* name);
};
