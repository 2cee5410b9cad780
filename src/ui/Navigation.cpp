#include "ui/Navigation.hpp"

#include "core/GlobalData.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "ui/ModalWindow.hpp"
#include "ui/PopUp.hpp"
#include "ui/UI.hpp"
#include "util/Actions.hpp"

void Navigation::OnCreate() {
  if (Instance && Instance.Get() != this) {
    // The reloaded scene's copy of a navigation that was kept across the load.
    if (keepAcrossLoads) scene().Destroy(gameObject());
    return;
  }
  Instance.Offer(this);
  if (keepAcrossLoads) {
    if (transform().Parent()) {
      engine::Log::Write("Navigation on " + gameObject().name +
                         " is not on a root object; it is rebuilt with each load instead of kept");
    } else {
      scene().KeepAcrossLoads(gameObject());
    }
  }
  engine::Handle<Navigation> self(this);
  engine().OnSceneLoaded(self, [self](int) {
    Navigation* nav = self.Get();
    if (nav && nav->autoHideLoadingPanel) nav->EndLoad();
  });
}

void Navigation::OnUpdate() {
  if (Instance.Get() != this) return;
  if (engine().input().KeyDown(engine::Key::Back)) Back();
}

bool Navigation::OnCurrentSalonPage() const {
  UI* ui = UI::Instance.Get();
  if (!ui) return false;
  engine::GameObject* page = ui->currentActivePage.Get();
  if (!page) return false;
  for (const engine::Template* t : {&ui->purchaseTemplate, &ui->pedicureGamePlayTemplate, &ui->manicureGamePlayTemplate,
                                    &ui->finalResultUITemplate, &ui->gameOverTemplate}) {
    if (!t->name.empty() && page->name == t->name) return true;
  }
  return false;
}

void Navigation::Back() {
  // A screen that is fading away takes no more orders, nor does one being replaced.
  if (isLoading) return;
  if (UI* ui = UI::Instance.Get(); ui && ui->IsChanging()) return;

  PopUp* popUp = PopUp::Instance.Get();
  if (popUp && popUp->IsOpen()) {
    popUp->Close(nullptr);
    return;
  }
  for (ModalWindow* window : scene().FindComponents<ModalWindow>()) {
    if (window->IsOpen()) {
      window->CloseFromBackKey();
      return;
    }
  }
  if (OnCurrentSalonPage()) {
    // Nothing is stored first: a step in progress restarts from its beginning at the next Play.
    LoadScene(0, true);
    return;
  }
  if (GlobalData::isInGamePlay) return;  // the game's pause does nothing
  if (!popUp) {
    engine::Log::Write("Navigation: no message box to ask whether to exit");
    return;
  }
  popUp->Open("", kExitQuestion, "YES", "NO", false,
              [](bool) {
                if (engine::Engine* e = engine::Engine::Current()) e->Quit();
              },
              [](bool) {});
}

void Navigation::LoadScene(int level, bool isToAnimate) {
  if (isLoading) return;
  if (isToAnimate) {
    StartRoutine(FadeIn(level));
    if (isLoading) return;
    // An inactive navigation cannot run the fade; load without it rather than not at all.
  }
  isLoading = true;
  engine().LoadScene(level);
}

engine::Routine Navigation::FadeIn(int level) {
  isLoading = true;
  StopFades();
  if (engine::Image* image = panel.Get()) {
    image->color.a = 0.0f;
    image->raycastTarget = true;
  }
  if (engine::Canvas* c = canvas.Get()) c->gameObject().SetActive(true);
  if (engine::Image* image = panel.Get()) {
    fade_ = StartRoutine(Actions::FadeTo(*image, 1.0f, loadingTime));
    co_await fade_;
  } else {
    co_await engine::WaitSeconds{loadingTime};
  }
  engine().LoadScene(level);
}

void Navigation::StopFades() {
  StopRoutine(fadeOut_);
  StopRoutine(fade_);
}

void Navigation::EndLoad() {
  StopFades();
  fadeOut_ = StartRoutine(FadeOutRoutine());
  // Inactive (nothing can fade): at least let the next load through.
  if (!fadeOut_.IsRunning()) isLoading = false;
}

engine::Routine Navigation::FadeOutRoutine() {
  if (engine::Image* image = panel.Get()) {
    image->raycastTarget = false;
    fade_ = StartRoutine(Actions::FadeTo(*image, 0.0f, loadingTime));
    co_await fade_;
  } else {
    co_await engine::WaitSeconds{loadingTime};
  }
  if (engine::Canvas* c = canvas.Get()) c->gameObject().SetActive(false);
  isLoading = false;
}
