#pragma once

#include "platform/Scene.hpp"

// The spray bottle that sanitises the whole hand at once (the sanitising step's second tool).
struct SpraySanitizerLayout {
  static engine::Template Bottle();
};
