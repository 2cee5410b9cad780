#pragma once

#include "platform/Scene.hpp"

// The sanitizer spray bottle of the hand-sanitising step.
struct HandSanitizerLayout {
  static engine::Template Bottle();
};
