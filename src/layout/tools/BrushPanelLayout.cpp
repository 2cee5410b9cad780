#include "layout/tools/BrushPanelLayout.hpp"

#include <string>

#include "layout/UIKit.hpp"
#include "manicure/NailColorSelectorView.hpp"
#include "manicure/UIBrushColorButton.hpp"
#include "manicure/UIBrushColorShopView.hpp"
#include "manicure/UIBrushView.hpp"
#include "platform/Engine.hpp"
#include "platform/Tween.hpp"
#include "screens/UIPatternButtionView.hpp"
#include "screens/UIPatternShopView.hpp"

namespace {

// Reference pixels inside the 1080 x 440 panel slot (origin bottom-left): a tray with two rows
// of round buttons at 0.8 scale (128 px).
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr float kTrayY = 200.0f;
constexpr float kUpperRow = 272.0f;
constexpr float kLowerRow = 128.0f;
constexpr float kButtonScale = 0.8f;
// The colour and pattern cards open above the tray, where the shape shop opens.
constexpr float kCardY = 480.0f;
// As many colour buttons as the game's palette has colours, and the pattern tables' patterns.
constexpr int kColors = 8;
constexpr int kPatterns = 5;
// The nail-shaped base under a pattern tile's pattern: the round nail shape's 60 x 120 box.
constexpr glm::vec2 kTileNail{63.0f, 126.0f};
const engine::Color kBareNail = engine::ColorFromHex(0xF4C6D2u);

template <class Op>
std::function<void()> Call(engine::Handle<UIBrushView> self, Op op) {
  return [self, op] {
    if (UIBrushView* v = self.Get()) op(*v);
  };
}

engine::Button& Round(engine::GameObject& panel, const std::string& name, const std::string& icon, glm::vec2 at,
                      std::function<void()> click, const std::string& face = "ui_button_round.svg") {
  engine::Button& button = UIKit::RoundButton(panel, name, icon, kBottomLeft, at, std::move(click), face);
  button.transform().SetLocalScale(glm::vec3(kButtonScale, kButtonScale, 1.0f));
  return button;
}

// A card above the tray (the tray art at its own proportions) with a close button at its
// top-right corner; it takes the taps that miss its tiles, so they never reach the hand.
engine::GameObject& Card(engine::GameObject& panel, const std::string& name, std::function<void()> close) {
  engine::Image& card = UIKit::Picture(panel, name, "ui_tray.svg", kBottom, {0.0f, kCardY}, {1000.0f, 280.0f});
  card.raycastTarget = true;
  engine::Button& x = UIKit::Press(card.gameObject(), "Close", "ui_button_round_cream.svg", {1.0f, 1.0f},
                                   {-30.0f, -10.0f}, {100.0f, 100.0f}, std::move(close));
  UIKit::Picture(x.gameObject(), "Icon", "icon_close.svg", kCentre, {0.0f, 1.0f}, {60.0f, 60.0f});
  return card.gameObject();
}

// A tile of a card whose click is the Select() of its component T.
template <class T>
T& Tile(engine::GameObject& card, const std::string& name, const std::string& face, glm::vec2 at, glm::vec2 size) {
  engine::Button& tile = UIKit::Press(card, name, face, kCentre, at, size, {});
  auto& choice = tile.gameObject().AddComponent<T>();
  engine::Handle<T> pick(&choice);
  tile.AddClickAction([pick] {
    if (pick) pick->Select();
  });
  return choice;
}

void BuildColorChooser(engine::GameObject& panel, UIBrushView& view) {
  engine::GameObject& card = Card(panel, "ColorShop", Call(&view, [](UIBrushView& v) { v.CloseShop(); }));
  auto& chooser = card.AddComponent<UIBrushColorShopView>();
  // One row of swatches at 0.8 scale (112 px).
  constexpr glm::vec2 kSwatch{112.0f, 112.0f};
  for (int i = 0; i < kColors; ++i) {
    const glm::vec2 at{-413.0f + 118.0f * static_cast<float>(i), -8.0f};
    auto& color = Tile<UIBrushColorButton>(card, "Color" + std::to_string(i + 1), "ui_swatch_fill.svg", at, kSwatch);
    color.index = i;
    color.colorImage = color.GetComponent<engine::Image>();
    UIKit::Picture(color.gameObject(), "Frame", "ui_swatch_frame.svg", kCentre, {0.0f, 0.0f}, kSwatch);
    color.selected = &UIKit::Picture(color.gameObject(), "Selected", "ui_swatch_selected.svg", kCentre, {0.0f, 0.0f}, kSwatch)
                          .gameObject();
    chooser.uIBrushColorButton.push_back(&color);
  }
  view.uIBrushColorShopView = &chooser;
}

void BuildPatternShop(engine::GameObject& panel, UIBrushView& view) {
  engine::GameObject& card = Card(panel, "PatternShop", Call(&view, [](UIBrushView& v) { v.ClosePatternShop(); }));
  auto& shop = card.AddComponent<UIPatternShopView>();
  for (int i = 0; i < kPatterns; ++i) {
    const glm::vec2 at{-376.0f + 188.0f * static_cast<float>(i), 0.0f};
    auto& button = Tile<UIPatternButtionView>(card, "Pattern" + std::to_string(i + 1), "ui_panel_slot.svg", at,
                                               {180.0f, 180.0f});
    button.index = i;
    // A bare painted nail under the pattern, so the tile reads as a finished nail; the slot's
    // content point is 4 px above its centre.
    UIKit::Picture(button.gameObject(), "Nail", "nail_shape_round.svg", kCentre, {0.0f, 4.0f}, kTileNail).color = kBareNail;
    button.patternHolder = &UIKit::Picture(button.gameObject(), "PatternHolder", "", kCentre, {0.0f, 4.0f}, kTileNail);
    shop.uIPatternButtionViews.push_back(&button);
  }
  view.uIPatternShopView = &shop;
}

}  // namespace

engine::Template BrushPanelLayout::Panel() {
  return {"BrushPanel", [](engine::GameObject& root) {
            root.AddComponent<engine::UIRect>().Stretch();
            auto& view = root.AddComponent<UIBrushView>();
            engine::Handle<UIBrushView> self(&view);

            // The tray takes the taps between its buttons: a miss does not zoom onto a finger.
            UIKit::Picture(root, "Tray", "ui_tray.svg", kBottom, {0.0f, kTrayY}, {1010.0f, 300.0f}).raycastTarget = true;

            // The colour button is a bottle in the brush colour.
            constexpr glm::vec2 kBottle{112.0f, 144.0f};
            engine::Button& color = UIKit::Press(root, "ColorButton", "ui_bottle_fill.svg", kBottomLeft, {130.0f, kUpperRow},
                                                 kBottle, Call(self, [](UIBrushView& v) { v.OpenShop(); }));
            color.gameObject().AddComponent<NailColorSelectorView>().colorImage = color.GetComponent<engine::Image>();
            UIKit::Picture(color.gameObject(), "Frame", "ui_bottle_frame.svg", kCentre, {0.0f, 0.0f}, kBottle);

            view.patternUIButton = &Round(root, "PatternButton", "icon_pattern.svg", {290.0f, kUpperRow},
                                          Call(self, [](UIBrushView& v) { v.OpenPatternShop(); }));
            // Its tip (57 px below its centre at full size) just above the pattern button, bobbing.
            engine::Image& arrow = UIKit::Picture(root, "PatternArrow", "ui_hint_arrow.svg", kBottomLeft,
                                                  {290.0f, kUpperRow + 64.0f + 52.0f}, {80.0f, 104.0f});
            root.scene().engine().tweens().MoveLocalY(arrow.transform(), 12.0f, 0.45f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
            view.patternArrow = &arrow.gameObject();

            for (int i = 1; i <= 3; ++i) {
              Round(root, "BrushSize" + std::to_string(i), "icon_brush_size_" + std::to_string(i) + ".svg",
                    {590.0f + 140.0f * static_cast<float>(i - 1), kUpperRow},
                    Call(self, [i](UIBrushView& v) { v.ChangeBrushSize(i); }));
            }

            view.previous = &Round(root, "PreviousFinger", "icon_back.svg", {130.0f, kLowerRow},
                                   Call(self, [](UIBrushView& v) { v.PreviousFinger(); }));
            Round(root, "ZoomOut", "icon_zoom_out.svg", {400.0f, kLowerRow}, Call(self, [](UIBrushView& v) { v.ZoomOut(); }),
                  "ui_button_round_lilac.svg");
            view.finish = &Round(root, "Finish", "icon_check.svg", {680.0f, kLowerRow},
                                 Call(self, [](UIBrushView& v) { v.Finish(); }), "ui_button_round_mint.svg");
            view.next = &Round(root, "NextFinger", "icon_next.svg", {950.0f, kLowerRow},
                               Call(self, [](UIBrushView& v) { v.NextFinger(); }));

            BuildColorChooser(root, view);
            BuildPatternShop(root, view);
          }};
}
