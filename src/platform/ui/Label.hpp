#pragma once

#include <optional>
#include <string>

#include "platform/Renderer.hpp"
#include "platform/ui/Graphic.hpp"

namespace engine {

// Text laid out in the element's rect. `fontSize` is in reference pixels, so text scales with
// the canvas like everything else. Like images, labels are raycast targets by default; a press
// on a button's caption bubbles up to the button. Turn `raycastTarget` off for captions that lie
// over the game world and must not hide taps from it.
class Label : public Graphic {
 public:
  std::string text;
  float fontSize = 48.0f;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool bold = false;

  // The size of the text on one line in reference pixels, measured by the render system's
  // renderer; empty when there is none (logic-only runs), so fitters leave the rect alone.
  std::optional<glm::vec2> PreferredSize() const;

  void Draw(Renderer& renderer, const UIRect& rect, const glm::mat4& toScreen, float canvasScale) override;
};

}  // namespace engine
