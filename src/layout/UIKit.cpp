/*
 * Builds UI elements in layers: Element places a rect, Picture and Text put a graphic on it, Press
 * turns a picture into a button, and the pill, round and coin buttons add captions or icons to
 * that. Pictures and captions ignore taps, and Press switches them on for the face alone, so
 * whatever is laid over a button leaves it clickable. PopIn, Spin and Bob add motion to an object
 * that exists already, while Burst makes its own pieces and one clip that moves them all.
 */
#include "layout/UIKit.hpp"

#include <cmath>
#include <utility>

#include "platform/Animator.hpp"
#include "ui/UITweenView.hpp"

#include "util/UIRadialProgressBarView.hpp"
#include "platform/ui/CoverFitter.hpp"

engine::UIRect& UIKit::Element(engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                               glm::vec2 size) {
  engine::GameObject& object = parent.scene().CreateObject(name, parent);
  auto& rect = object.AddComponent<engine::UIRect>();
  // Both anchors at one point keep the element at its own size when the parent is resized; Fill
  // stretches instead.
  rect.SetAnchors(anchor, anchor);
  rect.anchoredPosition = offset;
  rect.sizeDelta = size;
  return rect;
}

engine::UIRect& UIKit::Fill(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& object = parent.scene().CreateObject(name, parent);
  auto& rect = object.AddComponent<engine::UIRect>();
  rect.Stretch();
  return rect;
}

engine::Image& UIKit::Picture(engine::GameObject& parent, const std::string& name, const std::string& file,
                              glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  engine::GameObject& object = Element(parent, name, anchor, offset, size).gameObject();
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = engine::Sprite{file};
  image.raycastTarget = false;
  return image;
}

engine::Image& UIKit::CoverPicture(engine::GameObject& parent, const std::string& name, const std::string& file,
                                   glm::vec2 size) {
  engine::Image& image = Picture(parent, name, file, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  image.gameObject().AddComponent<engine::CoverFitter>();
  return image;
}

engine::Label& UIKit::Text(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                           engine::Color color, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  engine::GameObject& object = Element(parent, name, anchor, offset, size).gameObject();
  auto& label = object.AddComponent<engine::Label>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.bold = true;
  label.raycastTarget = false;
  return label;
}

engine::Button& UIKit::Press(engine::GameObject& parent, const std::string& name, const std::string& file,
                             glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, std::function<void()> click) {
  engine::Image& face = Picture(parent, name, file, anchor, offset, size);
  // Picture switched taps off, so without this line the button's face would not receive them.
  face.raycastTarget = true;
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.targetImage = &face;
  // An empty function is not added, which keeps clickActions empty for a button that does nothing;
  // CoinDisplay reads that list.
  if (click) button.AddClickAction(std::move(click));
  return button;
}

engine::Button& UIKit::PillButton(engine::GameObject& parent, const std::string& name, const std::string& face,
                                  const std::string& caption, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                                  float fontSize, std::function<void()> click) {
  // The caption is narrower and shorter than the button and sits slightly high. On a 400 x 100
  // pill it is 360 x 80, raised by 3.5 px.
  engine::Button& button = Press(parent, name, face, anchor, offset, size, std::move(click));
  // The face is the top 88% of the art; the lip below it.
  Text(button.gameObject(), "Label", caption, fontSize, LabelColourOn(face), {0.5f, 0.5f}, {0.0f, size.y * 0.035f},
       {size.x - 40.0f, size.y * 0.8f});
  return button;
}

engine::Label& UIKit::CoinDisplay(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                                 glm::vec2 offset, std::function<void()> click) {
  // The caption's offset is measured from the centre of the art, (160, 55) with y down, so the
  // point (206, 52) becomes (46, 3) with y up.
  engine::Button& pill = Press(parent, name, "ui_coin_display.svg", anchor, offset, {320.0f, 110.0f}, std::move(click));
  // The balance is centred at (206, 52) of the art, in x 112..300.
  engine::Label& balance = Text(pill.gameObject(), "Balance", "0", 56.0f, kOnCream, {0.5f, 0.5f}, {46.0f, 3.0f}, {180.0f, 80.0f});
  // The function was moved into Press above, so the button's own list is tested here and not
  // `click`.
  if (!pill.clickActions.empty()) {
    // A plus on its right end says it gives more coins.
    Picture(pill.gameObject(), "Plus", "icon_plus.svg", {1.0f, 0.5f}, {-4.0f, 0.0f}, {64.0f, 64.0f});
  }
  return balance;
}

// The first match wins. Colour words are looked for anywhere in the name, and the three files
// without one are compared whole. So ui_button_yes.svg gives kOnMint, and ui_button_no.svg falls
// through to kOnBlush.
engine::Color UIKit::LabelColourOn(const std::string& face) {
  if (face.find("mint") != std::string::npos || face.find("yes") != std::string::npos) return kOnMint;
  if (face.find("lilac") != std::string::npos || face == "ui_tab.svg") return kOnLilac;
  if (face.find("cream") != std::string::npos || face == "ui_panel.svg" || face == "ui_item_card.svg") return kOnCream;
  return kOnBlush;
}

UIRadialProgressBarView& UIKit::Ring(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset) {
  // The track is the parent of the fill and the caption and carries the view, so moving or hiding
  // it takes the whole ring along.
  engine::Image& back = Picture(parent, "RadialProgress", "ui_ring_back.svg", anchor, offset, {260.0f, 260.0f});
  engine::Image& ring = Picture(back.gameObject(), "Fill", "ui_ring_fill.svg", {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 260.0f});
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.fillOrigin = 2;
  // Starts empty, so the full ring doesn't show before progress is set.
  ring.fillAmount = 0.0f;
  auto& view = back.gameObject().AddComponent<UIRadialProgressBarView>();
  view.fillImage = &ring;
  view.timeText = &Text(back.gameObject(), "Time", "", 64.0f, engine::ColorFromHex(0x6B2440u), {0.5f, 0.5f}, {0.0f, 0.0f},
                        {160.0f, 90.0f});
  return view;
}

engine::Button& UIKit::RoundButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                                   glm::vec2 anchor, glm::vec2 offset, std::function<void()> click, const std::string& face) {
  engine::Button& button = Press(parent, name, face, anchor, offset, {160.0f, 160.0f}, std::move(click));
  Picture(button.gameObject(), "Icon", icon, {0.5f, 0.5f}, {0.0f, 2.0f}, {96.0f, 96.0f});
  return button;
}

UITweenView& UIKit::PopIn(engine::GameObject& o, float delay, float duration) {
  auto& tween = o.AddComponent<UITweenView>();
  tween.pop = true;
  tween.popDelay = delay;
  tween.popDuration = duration;
  // OutBack runs past its end value before settling, which gives the overshoot.
  tween.popEase = engine::Ease::OutBack;
  return tween;
}

void UIKit::Spin(engine::GameObject& o, float secondsPerTurn) {
  auto& anim = o.AddComponent<engine::Animator>();
  // A full turn ends at the angle where it began, so the loop has no visible jump. The negative
  // angle turns clockwise.
  anim.AddState("Spin", engine::AnimationClip("Spin").Rotate(0.0f, -360.0f, secondsPerTurn).Looping());
}

void UIKit::Bob(engine::GameObject& o, float height) {
  auto& anim = o.AddComponent<engine::Animator>();
  anim.AddState("Bob", engine::AnimationClip("Bob")
                           .Move({0.0f, 0.0f, 0.0f}, {0.0f, height, 0.0f}, 0.9f,
                                 {.path = "", .start = 0.0f, .ease = engine::Ease::InOutSine, .pingPong = true})
                           .Looping());
}

engine::GameObject& UIKit::Burst(engine::GameObject& parent, const std::string& name,
                                 const std::vector<std::string>& sprites, int count, float reach, float size) {
  engine::GameObject& root = Element(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f}).gameObject();
  engine::AnimationClip clip("Burst");
  for (int i = 0; i < count; ++i) {
    const std::string piece = "Piece" + std::to_string(i);
    // Sprites are dealt out in turn and start again when they run out: with 3 sprites, piece 3
    // gets the first one. The list must not be empty when `count` is above zero, as its size is
    // the divisor.
    Picture(root, piece, sprites[static_cast<size_t>(i) % sprites.size()], {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
    // Spreads the pieces evenly round the circle, turned by 0.3 of a step so that none flies
    // straight to the right. With 8 pieces the first leaves at 13.5 degrees and the next at 58.5.
    const float angle = 6.2831853f * (static_cast<float>(i) + 0.3f) / static_cast<float>(count);
    // The circle is flattened to 0.8 of its height and lifted 60 px. With a reach of 300 the
    // pieces end between y -180 and y 300.
    const glm::vec3 to{std::cos(angle) * reach, std::sin(angle) * reach * 0.8f + 60.0f, 0.0f};
    // The tracks overlap: the move ends at 0.7 s, while the fade runs from 0.5 s to 0.9 s, just
    // when the turn ends. Each piece is therefore invisible by the end of the clip. Neighbours
    // turn in opposite directions.
    clip.Move({0.0f, 0.0f, 0.0f}, to, 0.7f, {.path = piece, .ease = engine::Ease::OutCubic})
        .Rotate(0.0f, 200.0f * (i % 2 == 0 ? 1.0f : -1.0f), 0.9f, {.path = piece})
        .Fade(1.0f, 0.0f, 0.4f, {.path = piece, .start = 0.5f});
  }
  root.AddComponent<engine::Animator>().AddState("Burst", clip);
  root.SetActive(false);
  return root;
}
