#pragma once

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/ui/Image.hpp"

// A swatch that always shows the current brush colour (the colour chooser's button).
class NailColorSelectorView : public engine::Component {
 public:
  // The colour shown last.
  engine::Color nailColor = engine::kWhite;
  engine::Handle<engine::Image> colorImage;

 protected:
  void OnUpdate() override;
};
