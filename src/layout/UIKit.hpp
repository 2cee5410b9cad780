#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/Color.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/Sprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UIRect.hpp"

class UIRadialProgressBarView;

// Small builders for the game's UI, in reference pixels of the 1080 x 1920 canvas. Every element
// is placed by an anchor point in its parent (0..1, y up) and an offset from it; sizes are the
// art's own sizes from the art README unless stated.
struct UIKit {
  // The salon palette.
  static constexpr engine::Color kPlum = engine::ColorFromHex(0x7A3E6Cu);
  static constexpr engine::Color kRose = engine::ColorFromHex(0xD94F86u);
  static constexpr engine::Color kCream = engine::ColorFromHex(0xFFF6EEu);
  static constexpr engine::Color kWhite = engine::kWhite;

  // The screen shapes (width / height) the game is laid out for: on narrower screens the world
  // keeps the width it shows at 9:16; on wider ones the pages are a column of 3:4.
  static constexpr float kNarrowestAspect = 9.0f / 16.0f;
  static constexpr float kWidestAspect = 3.0f / 4.0f;

  // An element without a graphic.
  static engine::UIRect& Element(engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                                 glm::vec2 size);
  // An element that fills its parent.
  static engine::UIRect& Fill(engine::GameObject& parent, const std::string& name);
  static engine::Image& Picture(engine::GameObject& parent, const std::string& name, const std::string& file,
                                glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
  // A full-screen picture of the art's own `size`, centred, that keeps its shape and grows to
  // cover its parent on screens of another shape (instead of being stretched).
  static engine::Image& CoverPicture(engine::GameObject& parent, const std::string& name, const std::string& file,
                                     glm::vec2 size);
  // A caption; captions never take taps, so they neither hide the world nor steal a button's.
  static engine::Label& Text(engine::GameObject& parent, const std::string& name, const std::string& text,
                             float fontSize, engine::Color color, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
  // A button drawn with `file` (its face art), optional icon and caption; `click` may be empty.
  static engine::Button& Press(engine::GameObject& parent, const std::string& name, const std::string& file,
                               glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, std::function<void()> click);
  // A mint ring that fills radially over its track, with a caption in its middle, 260 px across.
  static UIRadialProgressBarView& Ring(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset);
  // A round 160 px button with a 96 px icon on its face (2 px above the art's centre: the face
  // centre is (80, 78)); `face` is ui_button_round.svg or one of its colour variants.
  static engine::Button& RoundButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                                     glm::vec2 anchor, glm::vec2 offset, std::function<void()> click,
                                     const std::string& face = "ui_button_round.svg");
};
