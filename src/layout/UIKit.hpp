#pragma once

#include <functional>
#include <string>
#include <vector>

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
class UITweenView;

// Small builders for the game's UI, in reference pixels of the 1080 x 1920 canvas. Every element
// is placed by an anchor point in its parent (0..1, y up) and an offset from it; sizes are the
// art's own sizes from the art README unless stated.
struct UIKit {
  // The salon palette.
  static constexpr engine::Color kPlum = engine::ColorFromHex(0x7A3E6Cu);
  // Deep enough to read at 3.5:1 on the pink walls and stripes.
  static constexpr engine::Color kRose = engine::ColorFromHex(0xC2386Fu);
  static constexpr engine::Color kCream = engine::ColorFromHex(0xFFF6EEu);
  static constexpr engine::Color kWhite = engine::kWhite;

  // The screen shapes (width / height) the game is laid out for: on narrower screens the world
  // keeps the width it shows at 9:16; on wider ones the pages are a column of 3:4.
  static constexpr float kNarrowestAspect = 9.0f / 16.0f;
  static constexpr float kWidestAspect = 3.0f / 4.0f;

  // Label colours for text on the art's faces, each at least 3:1 against its face (the art
  // README's table): blush and pink faces (ui_button, ui_button_no, ui_button_round, the message
  // box's band), mint faces, lilac faces, cream faces (panels, cards, the message box's body),
  // gold faces.
  static constexpr engine::Color kOnBlush = engine::ColorFromHex(0x8C2F52u);
  static constexpr engine::Color kOnMint = engine::ColorFromHex(0x1F6B52u);
  static constexpr engine::Color kOnLilac = engine::ColorFromHex(0x4B3478u);
  static constexpr engine::Color kOnCream = engine::ColorFromHex(0x6B2440u);
  static constexpr engine::Color kOnGold = engine::ColorFromHex(0x6B4A1Eu);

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
  // A pill button (ui_button, ui_button_yes, ui_button_no) with its caption in the face's label
  // colour, `size` px; the caption sits on the face, above the lip.
  static engine::Button& PillButton(engine::GameObject& parent, const std::string& name, const std::string& face,
                                    const std::string& caption, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                                    float fontSize, std::function<void()> click);
  // The coin counter pill (ui_coin_display, 320 x 110): a button whose "Balance" caption shows
  // the coins; returns the caption. `click` may be empty.
  static engine::Label& CoinDisplay(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                                    glm::vec2 offset, std::function<void()> click);
  // The label colour for text on a face sprite (kOnBlush for unknown faces).
  static engine::Color LabelColourOn(const std::string& face);
  // Animations of the shell, built on the element's own animator or tween view.
  // Pops `o` in (from nothing, with a slight overshoot) `delay` seconds after each enable.
  static UITweenView& PopIn(engine::GameObject& o, float delay, float duration = 0.3f);
  // An endless slow turn (a reward's glow).
  static void Spin(engine::GameObject& o, float secondsPerTurn);
  // A gentle endless bob of `height` px (hints).
  static void Bob(engine::GameObject& o, float height);
  // `count` pictures that burst out of the middle, turn and fade, each time the returned object
  // (inactive at first) is switched on.
  static engine::GameObject& Burst(engine::GameObject& parent, const std::string& name,
                                   const std::vector<std::string>& sprites, int count, float reach, float size);
  // A mint ring that fills radially over its track, with a caption in its middle, 260 px across.
  static UIRadialProgressBarView& Ring(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset);
  // A round 160 px button with a 96 px icon on its face (2 px above the art's centre: the face
  // centre is (80, 78)); `face` is ui_button_round.svg or one of its colour variants.
  static engine::Button& RoundButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                                     glm::vec2 anchor, glm::vec2 offset, std::function<void()> click,
                                     const std::string& face = "ui_button_round.svg");
};
