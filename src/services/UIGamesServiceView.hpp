#pragma once

#include <string>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Sprite.hpp"
#include "services/UIServiceWindow.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

// One line of a games-service window: a medallion, a main text and a small one under it.
struct UIServiceRow {
  engine::Handle<engine::GameObject> root;
  engine::Handle<engine::Image> medal;
  engine::Handle<engine::Label> medalText;
  engine::Handle<engine::Label> text;
  engine::Handle<engine::Label> detail;
};

// The games service's own windows, as the service shows them over the game. Each tells, once the
// connectivity check has answered, whether the player is online (offline here: everything is
// kept on this device).
class UIGamesServiceView : public UIServiceWindow {
 public:
  std::vector<UIServiceRow> rows;
  engine::Handle<engine::Label> statusText;
  // Shown when there is nothing to list.
  engine::Handle<engine::GameObject> emptyNote;

 protected:
  void OnOpened() override;
  // Fills `rows` from the service.
  virtual void Fill() = 0;
};

// The best scores, best first, with the day each was reached.
class UILeaderboardView : public UIGamesServiceView {
 public:
  static inline engine::InstanceSlot<UILeaderboardView> Instance;

 protected:
  void OnCreate() override;
  void Fill() override;
};

// The seven achievements, each reached (gold, with its moment) or not yet (grey, with the score
// that reaches it).
class UIAchievementsView : public UIGamesServiceView {
 public:
  static inline engine::InstanceSlot<UIAchievementsView> Instance;
  engine::Sprite reachedSprite;
  engine::Sprite lockedSprite;

 protected:
  void OnCreate() override;
  void Fill() override;
};
