#include "layout/PageLayout.hpp"

#include "core/UIFinalResultView.hpp"
#include "economy/ScoreManager.hpp"
#include "layout/GameOverLayout.hpp"
#include "layout/MenuLayout.hpp"
#include "layout/ShopLayout.hpp"
#include "layout/UIKit.hpp"
#include "manicure/UIManicureView.hpp"
#include "pedicure/UIPedicureView.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Slider.hpp"
#include "screens/UIButton.hpp"
#include "screens/UIGamePlay.hpp"
#include "ui/Navigation.hpp"
#include "ui/UI.hpp"
#include "util/UIProgressBarView.hpp"
#include "util/UIRadialProgressBarView.hpp"

namespace {

const glm::vec2 kTop{0.5f, 1.0f};
const glm::vec2 kCentre{0.5f, 0.5f};
// ui_progress_bar_fill.svg: the track's inside (the back is 720 x 64 with a 10 px inset).
const glm::vec2 kProgressFillSize{700.0f, 44.0f};

engine::UIRect& PageRoot(engine::GameObject& root) {
  auto& rect = root.AddComponent<engine::UIRect>();
  rect.Stretch();
  return rect;
}

// A container along the bottom edge for a step's panel.
engine::Transform& PanelSlot(engine::GameObject& page, const char* name) {
  engine::UIRect& rect = UIKit::Element(page, name, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 440.0f});
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  rect.pivot = {0.5f, 0.0f};
  return rect.transform();
}

UIProgressBarView& ProgressBar(engine::GameObject& page) {
  engine::Image& back = UIKit::Picture(page, "ProgressBar", "ui_progress_bar_back.svg", kTop, {0.0f, -190.0f}, {720.0f, 64.0f});
  engine::GameObject& bar = back.gameObject();
  engine::UIRect& area = UIKit::Fill(bar, "FillArea");
  area.Stretch({10.0f, 10.0f}, {-10.0f, -10.0f});
  // The slider sizes the fill to its value; the mint art inside keeps the whole track's length
  // and is cut off at the value, so its rounded left end always follows the track's instead of
  // being squeezed into a square block at low values.
  engine::UIRect& fill = UIKit::Fill(area.gameObject(), "Fill");
  fill.clipChildren = true;
  engine::Image& art = UIKit::Picture(fill.gameObject(), "FillArt", "ui_progress_bar_fill.svg", {0.0f, 0.5f}, {0.0f, 0.0f},
                                      kProgressFillSize);
  art.GetComponent<engine::UIRect>()->pivot = {0.0f, 0.5f};
  auto& slider = bar.AddComponent<engine::Slider>();
  slider.fillRect = &fill;
  slider.interactable = false;
  slider.SetWholeNumbers(false);
  auto& view = bar.AddComponent<UIProgressBarView>();
  view.slider = &slider;
  view.sliderText = &UIKit::Text(bar, "Caption", "0/0", 40.0f, UIKit::kPlum, kCentre, {0.0f, 0.0f}, {300.0f, 60.0f});
  return view;
}

// The manicure and pedicure screens share one look: title, the visit's progress bar, the two
// panel slots along the bottom and the (hidden) ring.
// The score and the coins in the top corners; each finished step of the visit raises the score.
void ScoreAndCoins(engine::GameObject& root, UIProgressBarView& bar) {
  auto& play = root.AddComponent<UIGamePlay>();
  engine::Image& badge = UIKit::Picture(root, "ScoreBadge", "ui_coin_display.svg", {0.0f, 1.0f}, {190.0f, -100.0f}, {300.0f, 104.0f});
  UIKit::Picture(badge.gameObject(), "Star", "ui_star.svg", {0.5f, 0.5f}, {-96.0f, 3.0f}, {80.0f, 80.0f});
  engine::Label& score = UIKit::Text(badge.gameObject(), "Score", "0", 52.0f, UIKit::kOnCream, {0.5f, 0.5f}, {43.0f, 3.0f},
                                     {170.0f, 76.0f});
  play.score = &score;
  root.AddComponent<UIGamePlayScore>().currentScoreText = &score;
  engine::Label& coins = UIKit::CoinDisplay(root, "CoinDisplay", {1.0f, 1.0f}, {-190.0f, -100.0f}, nullptr);
  coins.transform().Parent()->SetLocalScale({0.94f, 0.94f, 1.0f});
  root.AddComponent<UIGamePlayCurrency>().currencyText = &coins;
  bar.onStepCompleted = [] {
    if (ScoreManager* scores = ScoreManager::Instance.Get()) scores->IncreaseScore(1);
  };
}

template <class Screen>
void BuildGameplayScreen(engine::GameObject& root, const char* title) {
  PageRoot(root);
  auto& screen = root.AddComponent<Screen>();
  UIKit::Text(root, "Title", title, 64.0f, UIKit::kPlum, kTop, {0.0f, -100.0f}, {440.0f, 90.0f});
  screen.uIProgressBarView = &ProgressBar(root);
  ScoreAndCoins(root, *screen.uIProgressBarView);
  screen.handViewUISpawner = &PanelSlot(root, "HandViewUI");
  screen.fingerViewUISpawner = &PanelSlot(root, "FingerViewUI");
  screen.uIRadialProgressBarView = &UIKit::Ring(root, {1.0f, 0.0f}, {-170.0f, 600.0f});
}

}  // namespace

engine::Template PageLayout::ManicureScreen() {
  return {kManicure, [](engine::GameObject& root) { BuildGameplayScreen<UIManicureView>(root, "Manicure"); }};
}

engine::Template PageLayout::PedicureScreen() {
  return {kPedicure, [](engine::GameObject& root) { BuildGameplayScreen<UIPedicureView>(root, "Pedicure"); }};
}

engine::Template PageLayout::FinalResultPage() {
  return {kFinalResult, [](engine::GameObject& root) {
            PageRoot(root);
            root.AddComponent<UIFinalResultView>();
            auto& actions = root.AddComponent<UIButton>();
            engine::Handle<UIButton> act(&actions);
            UIKit::Text(root, "Title", "Beautiful!", 96.0f, UIKit::kRose, kTop, {0.0f, -130.0f}, {900.0f, 130.0f});
            // On to the visit's summary (score, offers), and from there to the next client.
            UIKit::PillButton(root, "NextClientButton", "ui_button.svg", "NEXT CLIENT", {0.5f, 0.0f}, {0.0f, 230.0f},
                              {520.0f, 170.0f}, 60.0f, [act] {
                                if (UIButton* a = act.Get()) a->PlayButtonSound();
                                if (UI* ui = UI::Instance.Get()) ui->Show(ui->gameOverTemplate, true, false);
                              });
            UIKit::RoundButton(root, "HomeButton", "icon_home.svg", {0.5f, 0.0f}, {-390.0f, 230.0f},
                               [act] {
                                 if (UIButton* a = act.Get()) a->Home();
                               }, "ui_button_round.svg");
            UIKit::RoundButton(root, "ShareButton", "icon_share.svg", {0.5f, 0.0f},
                               {390.0f, 230.0f}, [act] {
                                 if (UIButton* a = act.Get()) a->Share();
                               }, "ui_button_round_lilac.svg");
          }};
}

void PageLayout::Build(engine::Scene& s) {
  engine::GameObject& canvasObject = s.CreateObject("UICanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.sortOrder = 0;
  // On a landscape screen the pages stand in a portrait column, their buttons beside their picture.
  canvas.widestAspect = UIKit::kWidestAspect;
  engine::Image& panel = UIKit::CoverPicture(canvasObject, "LoadingPanel", "ui_loading_panel.svg", {1080.0f, 1920.0f});
  // Opaque while fading, so it also keeps taps off the pages behind it.
  panel.raycastTarget = true;
  panel.color.a = 0.0f;

  auto& ui = s.CreateObject("UI").AddComponent<UI>();
  ui.UICanvas = &canvas;
  ui.iLoadingPanel = &panel;
  ui.menuTemplate = MenuLayout::Page(kMenu);
  ui.manicureGamePlayTemplate = ManicureScreen();
  ui.pedicureGamePlayTemplate = PedicureScreen();
  ui.finalResultUITemplate = FinalResultPage();
  ui.purchaseTemplate = ShopLayout::Page(kPurchase);
  ui.gameOverTemplate = GameOverLayout::Page();
}
