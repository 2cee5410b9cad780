#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "layout/PageLayout.hpp"
#include "layout/PopUpLayout.hpp"
#include "layout/SoundLayout.hpp"
#include "platform/Engine.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UIRect.hpp"
#include "services/SoundManager.hpp"
#include "ui/Navigation.hpp"
#include "ui/PopUp.hpp"
#include "ui/UI.hpp"
#include "ui/UIDisabling.hpp"

// A page component that answers the close request at once, or keeps the callback until the test
// answers for it.
class TestPage : public engine::Component, public UIDisabling {
 public:
  bool answerAtOnce = true;
  int requests = 0;
  std::function<void(bool)> kept;
  void OnUIDisabling(std::function<void(bool)> isFinished) override {
    ++requests;
    if (answerAtOnce) {
      isFinished(true);
    } else {
      kept = std::move(isFinished);
    }
  }
};

inline engine::Template PageTemplate(const std::string& name, bool answerAtOnce = true, int answeringComponents = 1) {
  return {name, [answerAtOnce, answeringComponents](engine::GameObject& root) {
            auto& rect = root.AddComponent<engine::UIRect>();
            rect.SetAnchors({0, 0}, {1, 1});
            rect.sizeDelta = {40, 40};  // the manager makes it fill its anchors
            root.transform().SetLocalPosition({5, 5, 0});
            for (int i = 0; i < answeringComponents; ++i) root.AddComponent<TestPage>().answerAtOnce = answerAtOnce;
          }};
}

// The game scene's UI as the game builds it: the page canvas with its loading panel and the
// page manager, the message box, navigation with its loading canvas, and the sound manager.
// The one seam replaced: the page templates are test pages under the game's page names, which
// answer the page manager as each test needs. Scene 0 is registered and loaded.
struct UIScene {
  static constexpr double kFrame = 1.0 / 60.0;

  engine::Engine engine;
  int builds = 0;
  engine::Template menu = PageTemplate(PageLayout::kMenu);
  engine::Template manicure = PageTemplate(PageLayout::kManicure);
  engine::Template pedicure = PageTemplate(PageLayout::kPedicure);
  engine::Template finalResult = PageTemplate(PageLayout::kFinalResult);
  engine::Template purchase = PageTemplate(PageLayout::kPurchase);

  UIScene() {
    engine::Canvas::SetScreenSize({540, 960});
    engine.RegisterScene(0, [this](engine::Scene& s) { Build(s); });
    engine.LoadSceneNow(0);
    engine.Frame(kFrame);
  }

  void Build(engine::Scene& s) {
    ++builds;
    SoundLayout::Build(s);
    PageLayout::Build(s);
    PopUpLayout::Build(s);
    UI* pages = s.FindComponent<UI>(true);
    ASSERT_NE(pages, nullptr);
    pages->menuTemplate = menu;
    pages->manicureGamePlayTemplate = manicure;
    pages->pedicureGamePlayTemplate = pedicure;
    pages->finalResultUITemplate = finalResult;
    pages->purchaseTemplate = purchase;
  }

  UI& ui() { return *UI::Instance.Get(); }
  PopUp& popUp() { return *PopUp::Instance.Get(); }
  Navigation& navigation() { return *Navigation::Instance.Get(); }
  std::string CurrentPageName() {
    engine::GameObject* page = ui().currentActivePage.Get();
    return page ? page->name : "";
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  void PressBack() {
    engine.input().PushKey(engine::Key::Back);
    engine.Frame(kFrame);
  }
  // Frames (1/60 s each) until `done` holds, or -1 after `limit` frames.
  int FramesUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      engine.Frame(kFrame);
      if (done()) return i;
    }
    return -1;
  }
  // Shows `page` and runs until the change has ended.
  void ShowAndSettle(const engine::Template& page) {
    ui().Show(page, true, false);
    FramesUntil([this] { return !ui().IsChanging(); });
  }
};
