#pragma once

#include <functional>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Sprite.hpp"
#include "ui/UIDisabling.hpp"

namespace engine {
class Animator;
class Label;
}

// The main menu page: the level reached, the sound icon, the home and game-select sections,
// the row of extra settings buttons, and Play, which starts the half of the level that is not
// done yet (the manicure unless "MANICURE_COMPLETE" is 1).
class UIMenu : public engine::Component, public UIDisabling {
 public:
  static inline engine::InstanceSlot<UIMenu> Instance;

  // Set in the scene.
  // The row of extra settings buttons that the settings button shows and hides.
  engine::Handle<engine::GameObject> settingsMoreButton;
  // The page's own animator, fetched before the first frame: trigger "HideHomeSection" slides
  // the home section away, trigger "exit" plays the page's exit, whose end calls OnExit.
  engine::Handle<engine::Animator> anim;
  engine::Sprite emptyLevelSprite, fillLevelSprite;
  engine::Handle<engine::Label> currentLevel;
  engine::Handle<engine::GameObject> logo;
  // The home section and the game-select section; one of them is shown.
  engine::Handle<engine::GameObject> mainMenuHolder;
  engine::Handle<engine::GameObject> gameSelectHolder;
  // "Level " and the stored level number.
  engine::Handle<engine::Label> levelText;
  engine::Handle<engine::Label> clientNameText;
  // The page manager's callback of the last hide request, kept while an exit animation runs.
  std::function<void(bool)> isFinished;

  void EnableMainMenu();
  void EnableGameSelectWindow();
  // Also brings the home section back from its hide animation.
  void ShowHome();
  void HideHome();
  void UpdateLevelText();
  void UpdateLevelUI() {}
  void OpenSettingsButton();
  void CloseSettingsButton();
  // Back to the start of the scene behind the loading fade.
  void Back();
  // Button sound, "level_start" with the stored level, the level timer back to 0, then the
  // pedicure when the manicure of this level is done, else the manicure.
  void Play();
  void OnUIDisabling(std::function<void(bool)> isFinished) override;
  // The end of the exit animation: answers the kept hide request once.
  void OnExit();

  // Animator states and triggers of the page.
  static constexpr const char* kHomeState = "Home";
  static constexpr const char* kHomeHiddenState = "HomeHidden";
  static constexpr const char* kExitState = "Exit";
  static constexpr const char* kHideHomeTrigger = "HideHomeSection";
  static constexpr const char* kExitTrigger = "exit";

 protected:
  void OnCreate() override { Instance.Offer(this); }
  void OnStart() override;
};
