#pragma once

#include "platform/Component.hpp"

// The free nail-shape shop, opened from the shaping panel: one button per shape of
// ManicureController::nails. Choosing gives the current finger that shape (and every finger not
// yet shaped, through the hand's redraw), unlocks the file and closes the shop.
class UINailShopView : public engine::Component {
 public:
  // The operation of the shape button for `index`.
  void Select(int index);
};
