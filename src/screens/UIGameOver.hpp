#pragma once

#include <functional>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "ui/UIDisabling.hpp"

namespace engine {
class Animator;
class Label;
}  // namespace engine

// The end-of-visit page: the score and the best score, the coin balance and the offer boxes
// (coins for a video, the free gift, an item to unlock, the social page's like). Opening its
// menu records a new best score and gives the rating prompt its turn, or counts one advert
// opportunity when the prompt's turn has not come.
class UIGameOver : public engine::Component, public UIDisabling {
 public:
  static inline engine::InstanceSlot<UIGameOver> Instance;

  float WaitSeconds = 0.5f;
  // Set in the scene.
  engine::Handle<engine::GameObject> winParticle;
  engine::Handle<engine::GameObject> watchAd;
  engine::Handle<engine::GameObject> freeGift;
  engine::Handle<engine::GameObject> unlockItem;
  engine::Handle<engine::GameObject> fbLike;
  engine::Handle<engine::GameObject> highScoreLabel;
  engine::Handle<engine::GameObject> reviveButton, coinVideoButtonl, nextButton, retryButton;
  engine::Handle<engine::Label> score;
  engine::Handle<engine::Label> level;
  engine::Handle<engine::GameObject> finished, failed;
  // The page's own animator (bool "isToShow" opens the menu).
  engine::Handle<engine::Animator> anim;
  // Called by ShowGameOverMenu with the rating prompt's answer (the layout shows the prompt).
  std::function<void(bool isRatingTurn)> onMenuShown;

  static constexpr const char* kIsToShow = "isToShow";

  void ShowGameOverMenu();
  void WinParticle();
  void OnUIDisabling(std::function<void(bool)> isFinished) override;
  void ResetAdservice();

 protected:
  void OnCreate() override { Instance.Offer(this); }
  void OnStart() override;
};

// The score card of the game-over page; each value is written on a text and its shadow copy.
class UIGameOverScore : public engine::Component {
 public:
  static inline engine::InstanceSlot<UIGameOverScore> Instance;

  engine::Handle<engine::Label> currentScoreText, currentScoreText2, bestScoreText, bestScoreText2;

  static engine::Label* UpdateCurrentScore(double score);
  static engine::Label* UpdateBestScore(int score);

 protected:
  void OnCreate() override { Instance.Offer(this); }
};
