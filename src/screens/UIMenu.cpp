#include "screens/UIMenu.hpp"

#include <string>
#include <utility>

#include "core/Controller.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "platform/Animator.hpp"
#include "platform/Engine.hpp"
#include "platform/ui/Label.hpp"
#include "economy/CoinWallet.hpp"
#include "platform/audio/AudioSource.hpp"
#include "screens/UIGamePlay.hpp"
#include "services/AdService.hpp"
#include "services/AnalyticsService.hpp"
#include "services/SoundManager.hpp"
#include "services/UISound.hpp"
#include "ui/Navigation.hpp"

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void UIMenu::OnStart() {
  anim = GetComponent<engine::Animator>();
  UISound::UpdateSoundIcon(SoundManager::isSound);
  UIGamePlayCurrency::UpdateCurrency(CoinWallet::GetBalance(CoinWallet::VIRTUAL_CURRENCY));
  // The menu's music plays whenever the menu is shown with sound on: at launch and after every
  // return (a reload makes new sources that are silent until started).
  if (SoundManager* sounds = SoundManager::Instance.Get()) {
    engine::AudioSource* music = sounds->menuBG.Get();
    if (music && !music->IsPlaying()) sounds->PlaySound(sounds->menuBG);
  }
  AdService::ShowBanner();
  EnableMainMenu();
  UpdateLevelText();
}

void UIMenu::EnableMainMenu() {
  SetActive(gameSelectHolder.Get(), false);
  SetActive(mainMenuHolder.Get(), true);
}

void UIMenu::EnableGameSelectWindow() {
  SetActive(mainMenuHolder.Get(), false);
  SetActive(gameSelectHolder.Get(), true);
}

void UIMenu::ShowHome() {
  EnableMainMenu();
  // The hide animation holds the section away; coming home puts it back in place, and a hide
  // asked for while it was already hidden must not send it away again.
  engine::Animator* animator = anim.Get();
  if (!animator) return;
  animator->ResetTrigger(kHideHomeTrigger);
  if (animator->IsInState(kHomeHiddenState)) animator->Play(kHomeState);
}

void UIMenu::HideHome() {
  if (engine::Animator* animator = anim.Get()) animator->SetTrigger(kHideHomeTrigger);
}

void UIMenu::UpdateLevelText() {
  engine::Label* label = levelText.Get();
  LevelController* lc = Controller::Level();
  if (!label || !lc) return;
  label->text = "Level " + std::to_string(lc->GetLevelIndex());
}

void UIMenu::OpenSettingsButton() {
  if (engine::GameObject* row = settingsMoreButton.Get()) row->SetActive(!row->ActiveSelf());
}

void UIMenu::CloseSettingsButton() { SetActive(settingsMoreButton.Get(), false); }

void UIMenu::Back() {
  if (Navigation::Instance) {
    Navigation::Instance->LoadScene(0, true);
  } else {
    engine().LoadScene(0);
  }
}

void UIMenu::Play() {
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sounds->button);
  LevelController* lc = Controller::Level();
  AnalyticsService::LevelStart(lc ? lc->GetLevelIndex() : engine().store().GetInt(CONSTANT::GAME_LEVEL));
  GameController* game = Controller::Game();
  if (!game) return;
  game->levelFinsihTime = 0.0f;
  if (engine().store().GetInt(CONSTANT::MANICURE_COMPLETE) == 1) {
    game->PlayPedicure();
  } else {
    game->PlayManicure();
  }
}

void UIMenu::OnUIDisabling(std::function<void(bool)> callback) {
  if (GlobalData::isReviveTaken) {
    if (callback) callback(true);
    return;
  }
  isFinished = std::move(callback);
  if (!GlobalData::isToMove) {
    std::function<void(bool)> answer = std::move(isFinished);
    isFinished = nullptr;
    if (answer) answer(true);
    return;
  }
  // An animator that cannot play (missing, or on an inactive page) would never reach the end
  // of the exit, and the page change would wait for ever: the page answers at once instead.
  engine::Animator* animator = anim.Get();
  if (!animator || !animator->IsActiveAndEnabled() || !animator->FindState(kExitState)) {
    OnExit();
    return;
  }
  animator->SetTrigger(kExitTrigger);
}

void UIMenu::OnExit() {
  GlobalData::isInGamePlay = true;
  // The page manager expects one answer per request; a second end of the clip answers nothing.
  std::function<void(bool)> callback = std::move(isFinished);
  isFinished = nullptr;
  if (callback) callback(true);
}
