#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "ui/UIDisabling.hpp"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

// The gameplay page: shows the score and the coin balance and hides the banner advert. Its
// presence is what lets the score rise (ScoreManager::IncreaseScore).
class UIGamePlay : public engine::Component, public UIDisabling {
 public:
  static inline engine::InstanceSlot<UIGamePlay> Instance;

  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Label> currentLevel;
  engine::Handle<engine::Label> score;
  engine::Handle<engine::Label> progress;
  engine::Handle<engine::Image> progressImage;
  std::function<void(bool)> isFinished;

  void UpdateScore();
  void OnUIDisabling(std::function<void(bool)> isFinished) override;
  void GoToGameOver();
  void OnExit();

 protected:
  void OnEnable() override { Instance.Offer(this); }
  // Offered again: the page this one replaces is destroyed only at the end of the frame it was
  // enabled in, and must not keep the score from rising.
  void OnStart() override;
};

// The score texts of the gameplay page. The class-wide updates do nothing (and return null)
// while no such display exists.
class UIGamePlayScore : public engine::Component {
 public:
  static inline engine::InstanceSlot<UIGamePlayScore> Instance;

  engine::Handle<engine::Label> currentScoreText;
  engine::Handle<engine::Label> bestScoreText;

  static engine::Label* UpdateCurrentScore(double score);
  static engine::Label* UpdateBestScore(std::int32_t score);
  // The score as a player reads it: a whole number without decimals, otherwise the shortest
  // form that reads back the same.
  static std::string Format(double score);

 protected:
  void OnCreate() override { Instance.Offer(this); }
  // As UIGamePlay: the display of the page being replaced is gone by now.
  void OnStart() override { Instance.Offer(this); }
};

// The coin balance on the menu and gameplay pages. The newest display wins the slot.
class UIGamePlayCurrency : public engine::Component {
 public:
  static inline engine::InstanceSlot<UIGamePlayCurrency> Instance;

  engine::Handle<engine::Label> currencyText;

  static void UpdateCurrency(std::int32_t balance);

 protected:
  void OnCreate() override { Instance.Force(this); }
};

// A hint box that can hide itself.
class UIGameInfo : public engine::Component {
 public:
  static inline engine::InstanceSlot<UIGameInfo> Instance;
  void Hide();

 protected:
  void OnCreate() override { Instance.Offer(this); }
};
