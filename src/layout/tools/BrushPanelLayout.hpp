#pragma once

#include "platform/Scene.hpp"

// The finger (and toe) panel of the painting step, in the bottom slot of the screen: a tray with
// the colour button (showing the brush colour), the pattern button with its arrow and the three
// brush sizes on the upper row, and previous finger, zoom out, finish and next finger below.
// The colour chooser and the pattern shop open as cards above the tray.
struct BrushPanelLayout {
  static engine::Template Panel();
};
