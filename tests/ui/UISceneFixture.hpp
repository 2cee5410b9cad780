#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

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

// The game scene's UI skeleton: page canvas with its loading panel, page manager, message box,
// navigation with its loading canvas, and a sound manager. Scene 0 is registered and loaded.
struct UIScene {
  static constexpr double kFrame = 1.0 / 60.0;

  engine::Engine engine;
  int builds = 0;
  engine::Template menu = PageTemplate("Menu");
  engine::Template manicure = PageTemplate("ManicureScreen");
  engine::Template pedicure = PageTemplate("PedicureScreen");
  engine::Template finalResult = PageTemplate("FinalResultPage");
  engine::Template purchase = PageTemplate("ItemShop");

  UIScene() {
    engine::Canvas::SetScreenSize({540, 960});
    engine.RegisterScene(0, [this](engine::Scene& s) { Build(s); });
    engine.LoadSceneNow(0);
    engine.Frame(kFrame);
  }

  void Build(engine::Scene& s) {
    ++builds;
    auto& canvasObject = s.CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    auto& loading = s.CreateObject("LoadingPanel", canvasObject);
    loading.AddComponent<engine::UIRect>().Stretch();
    auto& loadingImage = loading.AddComponent<engine::Image>();
    loadingImage.color = {1.0f, 0.8f, 0.9f, 1.0f};

    auto& ui = s.CreateObject("UI").AddComponent<UI>();
    ui.UICanvas = &canvas;
    ui.iLoadingPanel = &loadingImage;
    ui.menuTemplate = menu;
    ui.manicureGamePlayTemplate = manicure;
    ui.pedicureGamePlayTemplate = pedicure;
    ui.finalResultUITemplate = finalResult;
    ui.purchaseTemplate = purchase;

    auto& popUpRoot = s.CreateObject("PopUp");
    auto& popUp = popUpRoot.AddComponent<PopUp>();
    auto& popCanvasObject = s.CreateObject("PopUpCanvas", popUpRoot);
    auto& popCanvas = popCanvasObject.AddComponent<engine::Canvas>();
    popCanvas.sortOrder = 10;
    auto& dim = s.CreateObject("Dim", popCanvasObject);
    dim.AddComponent<engine::UIRect>().Stretch();
    auto& dimImage = dim.AddComponent<engine::Image>();
    dimImage.color = {0.1f, 0.0f, 0.2f, 0.0f};
    auto& box = s.CreateObject("Box", popCanvasObject);
    box.AddComponent<engine::UIRect>().sizeDelta = {800, 500};
    auto makeButton = [&](const char* name) -> engine::GameObject& {
      auto& b = s.CreateObject(name, box);
      b.AddComponent<engine::UIRect>().sizeDelta = {300, 120};
      b.AddComponent<engine::Image>();
      b.AddComponent<engine::Button>();
      s.CreateObject(std::string(name) + "Label", b).AddComponent<engine::UIRect>();
      return b;
    };
    auto& submit = makeButton("Submit");
    auto& cancel = makeButton("Cancel");
    popUp.canvas = &popCanvas;
    popUp.panel = &dimImage;
    popUp.popUpBox = &box;
    popUp.submit = &submit;
    popUp.cancel = &cancel;
    popUp.submitTextValue = &submit.transform().Child(0)->gameObject().AddComponent<engine::Label>();
    popUp.cancelTextValue = &cancel.transform().Child(0)->gameObject().AddComponent<engine::Label>();
    auto& detailsObject = s.CreateObject("Details", box);
    detailsObject.AddComponent<engine::UIRect>();
    popUp.details = &detailsObject.AddComponent<engine::Label>();

    auto& navRoot = s.CreateObject("Navigation");
    auto& nav = navRoot.AddComponent<Navigation>();
    auto& navCanvasObject = s.CreateObject("LoadingCanvas", navRoot);
    auto& navCanvas = navCanvasObject.AddComponent<engine::Canvas>();
    navCanvas.sortOrder = 20;
    navCanvasObject.SetActive(false);
    auto& navPanelObject = s.CreateObject("Panel", navCanvasObject);
    navPanelObject.AddComponent<engine::UIRect>().Stretch();
    auto& navPanel = navPanelObject.AddComponent<engine::Image>();
    navPanel.color = {0.95f, 0.85f, 0.9f, 0.0f};
    nav.canvas = &navCanvas;
    nav.panel = &navPanel;

    s.CreateObject("Sounds").AddComponent<SoundManager>();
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
