#include "layout/UIKit.hpp"

#include <utility>

#include "util/UIRadialProgressBarView.hpp"
#include "platform/ui/CoverFitter.hpp"

engine::UIRect& UIKit::Element(engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                               glm::vec2 size) {
  engine::GameObject& object = parent.scene().CreateObject(name, parent);
  auto& rect = object.AddComponent<engine::UIRect>();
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
  face.raycastTarget = true;
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.targetImage = &face;
  if (click) button.AddClickAction(std::move(click));
  return button;
}

UIRadialProgressBarView& UIKit::Ring(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset) {
  engine::Image& back = Picture(parent, "RadialProgress", "ui_ring_back.svg", anchor, offset, {260.0f, 260.0f});
  engine::Image& ring = Picture(back.gameObject(), "Fill", "ui_ring_fill.svg", {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 260.0f});
  ring.fillMethod = engine::FillMethod::Radial360;
  ring.fillOrigin = 2;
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
