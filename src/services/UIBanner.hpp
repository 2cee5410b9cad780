#pragma once

#include <deque>
#include <string>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/Sprite.hpp"

namespace engine {
class Canvas;
class Image;
class Label;
class UIRect;
}  // namespace engine

// A short banner that slides in from the top over everything, stays a moment and slides away:
// an achievement reached, a picture saved. Banners asked for while one shows wait their turn.
// It takes no taps; the game goes on under it.
class UIBanner : public engine::Component {
 public:
  enum class Kind { Achievement, Picture };

  static inline engine::InstanceSlot<UIBanner> Instance;

  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kHoldSeconds = 2.2f;

  // Set in the scene.
  engine::Handle<engine::Canvas> canvas;
  // The card that slides; anchored to the top, hidden above it.
  engine::Handle<engine::UIRect> card;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Label> title;
  engine::Handle<engine::Label> detail;
  engine::Sprite achievementIcon;
  engine::Sprite pictureIcon;
  // The card's anchored y while shown and while hidden.
  float shownY = -40.0f;
  float hiddenY = 240.0f;

  // Through the registered banner; nothing without one.
  static void Show(Kind kind, const std::string& title, const std::string& detail);
  void Enqueue(Kind kind, const std::string& title, const std::string& detail);
  bool IsShowing() const { return showing_; }
  // What the card says now (empty while hidden).
  std::string ShownTitle() const;
  // Keeps a showing banner out of a screen capture: not drawn until told again (it goes on
  // running). Through the registered banner.
  static void HideFromCapture(bool hidden);

 protected:
  void OnCreate() override;

 private:
  struct Message {
    Kind kind;
    std::string title;
    std::string detail;
  };
  engine::Routine Run();
  void SetShown(bool shown);

  std::deque<Message> queue_;
  bool showing_ = false;
};
