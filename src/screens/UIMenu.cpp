#include "screens/UIMenu.hpp"

#include <string>
#include <utility>

#include "core/Controller.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "platform/Engine.hpp"
#include "platform/ui/Label.hpp"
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
  UISound::UpdateSoundIcon(SoundManager::isSound);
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
  if (!GlobalData::isReviveTaken) {
    isFinished = std::move(callback);
    // The exit animation would end in OnExit; without an animator on this page it ends now.
    if (GlobalData::isToMove) {
      OnExit();
      return;
    }
    if (isFinished) isFinished(true);
    return;
  }
  if (callback) callback(true);
}

void UIMenu::OnExit() {
  GlobalData::isInGamePlay = true;
  if (isFinished) isFinished(true);
}
