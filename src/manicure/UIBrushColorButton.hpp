#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/ui/Image.hpp"

// One colour of the colour chooser: shows palette colour `index` and makes it the brush colour
// (kept across sessions). Every colour is free.
class UIBrushColorButton : public engine::Component {
 public:
  engine::Handle<engine::Image> colorImage;
  int index = 0;
  // The ring that marks the current brush colour when the chooser opens; may be absent.
  engine::Handle<engine::GameObject> selected;

  void Select();

 protected:
  void OnEnable() override;
};
