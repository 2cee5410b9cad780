#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Sprite.hpp"
#include "platform/ui/Image.hpp"

// One pattern of the pattern shop: puts pattern `index` on the current finger (from the
// manicure table) or toe (from the pedicure table) and closes the shop. The button always shows
// the pedicure table's picture.
class UIPatternButtionView : public engine::Component {
 public:
  engine::Handle<engine::Image> patternHolder;
  // Filled before the first frame.
  engine::Sprite patternSprite;
  // The pattern's place in the pattern tables.
  int index = 0;

  void Select();

 protected:
  void OnStart() override;
};
