#include "layout/tools/BrushPanelLayout.hpp"

#include <string>
#include <vector>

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

// Reference pixels inside the 1080 x 440 panel slot (origin bottom-left).
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
constexpr float kUpperRow = 315.0f;
constexpr float kLowerRow = 115.0f;
constexpr glm::vec2 kRound{128.0f, 128.0f};
constexpr glm::vec2 kIcon{78.0f, 78.0f};
// As many colour buttons as the game's palette has colours, four to a row.
constexpr int kColors = 8;
constexpr int kPatterns = 5;
// The nail-shaped swatch: the round nail shape's 60 x 120 box.
constexpr glm::vec2 kSwatch{54.0f, 108.0f};
const engine::Color kBareNail = engine::ColorFromHex(0xF4C6D2u);

engine::Image& Icon(engine::Button& button, const std::string& file, glm::vec2 size = kIcon) {
  // Icons sit at the round face's centre, 2 px above the button's (the face has a lip below).
  return UIKit::Picture(button.gameObject(), "Icon", file, {0.5f, 0.5f}, {0.0f, 2.0f}, size);
}

engine::Button& Round(engine::GameObject& parent, const std::string& name, glm::vec2 at, std::function<void()> click) {
  return UIKit::Press(parent, name, "ui_button_round.svg", kBottomLeft, at, kRound, std::move(click));
}

// A card that opens above the tray, with a close button at its top-right corner.
engine::GameObject& Card(engine::GameObject& panel, const std::string& name, glm::vec2 size, std::function<void()> close) {
  engine::Image& card = UIKit::Picture(panel, name, "ui_panel.svg", {0.5f, 1.0f}, {0.0f, 40.0f + size.y * 0.5f}, size);
  // The card takes the taps that miss its buttons, so they do not reach the hand behind it.
  card.raycastTarget = true;
  engine::Button& x = UIKit::Press(card.gameObject(), "Close", "ui_button_round.svg", {1.0f, 1.0f}, {-40.0f, -40.0f},
                                   {100.0f, 100.0f}, std::move(close));
  Icon(x, "icon_close.svg", {60.0f, 60.0f});
  return card.gameObject();
}

// A tile of a card: a slot button whose click is the Select() of its component T.
template <class T>
T& Tile(engine::GameObject& card, const std::string& name, glm::vec2 at) {
  engine::Button& slot = UIKit::Press(card, name, "ui_panel_slot.svg", {0.5f, 0.5f}, at, {170.0f, 170.0f}, {});
  auto& choice = slot.gameObject().AddComponent<T>();
  engine::Handle<T> pick(&choice);
  slot.AddClickAction([pick] {
    if (pick) pick->Select();
  });
  return choice;
}

void BuildColorChooser(engine::GameObject& panel, UIBrushView& view) {
  engine::Handle<UIBrushView> self(&view);
  engine::GameObject& card = Card(panel, "ColorShop", {860.0f, 460.0f}, [self] {
    if (self) self->CloseShop();
  });
  auto& chooser = card.AddComponent<UIBrushColorShopView>();
  for (int i = 0; i < kColors; ++i) {
    const glm::vec2 at{-285.0f + 190.0f * static_cast<float>(i % 4), i < 4 ? 75.0f : -115.0f};
    auto& color = Tile<UIBrushColorButton>(card, "Color" + std::to_string(i + 1), at);
    color.index = i;
    color.colorImage = &UIKit::Picture(color.gameObject(), "Swatch", "nail_shape_round.svg", {0.5f, 0.5f}, {0.0f, 0.0f}, kSwatch);
    chooser.uIBrushColorButton.push_back(&color);
  }
  view.uIBrushColorShopView = &chooser;
}

void BuildPatternShop(engine::GameObject& panel, UIBrushView& view) {
  engine::Handle<UIBrushView> self(&view);
  engine::GameObject& card = Card(panel, "PatternShop", {1000.0f, 300.0f}, [self] {
    if (self) self->ClosePatternShop();
  });
  auto& shop = card.AddComponent<UIPatternShopView>();
  for (int i = 0; i < kPatterns; ++i) {
    const glm::vec2 at{-380.0f + 190.0f * static_cast<float>(i), -20.0f};
    auto& button = Tile<UIPatternButtionView>(card, "Pattern" + std::to_string(i + 1), at);
    button.index = i;
    // A bare painted nail under the pattern, so the tile reads as a finished nail.
    UIKit::Picture(button.gameObject(), "Nail", "nail_shape_round.svg", {0.5f, 0.5f}, {0.0f, 0.0f}, kSwatch).color = kBareNail;
    button.patternHolder = &UIKit::Picture(button.gameObject(), "PatternHolder", "", {0.5f, 0.5f}, {0.0f, 0.0f}, kSwatch);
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
            auto call = [self](void (UIBrushView::*op)()) {
              return [self, op] {
                if (UIBrushView* v = self.Get()) (v->*op)();
              };
            };

            engine::Image& tray = UIKit::Picture(root, "Tray", "ui_panel.svg", {0.5f, 0.0f}, {0.0f, 215.0f}, {1010.0f, 410.0f});
            // The tray takes the taps between its buttons.
            tray.raycastTarget = true;

            // The colour button shows the brush colour on a nail.
            engine::Button& color = Round(root, "ColorButton", {150.0f, kUpperRow}, call(&UIBrushView::OpenShop));
            auto& swatch = color.gameObject().AddComponent<NailColorSelectorView>();
            swatch.colorImage = &Icon(color, "nail_shape_round.svg", {44.0f, 88.0f});

            engine::Button& pattern = Round(root, "PatternButton", {320.0f, kUpperRow}, call(&UIBrushView::OpenPatternShop));
            Icon(pattern, "pattern_hearts.svg", {44.0f, 88.0f});
            view.patternUIButton = &pattern;
            // Points down at the pattern button once the finger is painted.
            engine::Image& arrow = UIKit::Picture(root, "PatternArrow", "indicator.svg", kBottomLeft,
                                                  {320.0f, kUpperRow + 125.0f}, {64.0f, 86.0f});
            root.scene().engine().tweens().MoveLocalY(arrow.transform(), 14.0f, 0.45f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
            view.patternArrow = &arrow.gameObject();

            // Three brush sizes: the dot grows with the stamp.
            const float dots[] = {34.0f, 54.0f, 78.0f};
            for (int i = 1; i <= 3; ++i) {
              engine::Button& size = Round(root, "BrushSize" + std::to_string(i), {560.0f + 160.0f * static_cast<float>(i - 1), kUpperRow},
                                           [self, i] {
                                             if (self) self->ChangeBrushSize(i);
                                           });
              Icon(size, "paint_stamp.svg", glm::vec2(dots[i - 1])).color = UIKit::kCream;
            }

            engine::Button& previous = Round(root, "PreviousFinger", {150.0f, kLowerRow}, call(&UIBrushView::PreviousFinger));
            Icon(previous, "icon_back.svg");
            view.previous = &previous;
            engine::Button& zoomOut = Round(root, "ZoomOut", {410.0f, kLowerRow}, call(&UIBrushView::ZoomOut));
            Icon(zoomOut, "icon_zoom_out.svg");
            engine::Button& finish = Round(root, "Finish", {670.0f, kLowerRow}, call(&UIBrushView::Finish));
            Icon(finish, "icon_check.svg");
            view.finish = &finish;
            engine::Button& next = Round(root, "NextFinger", {930.0f, kLowerRow}, call(&UIBrushView::NextFinger));
            Icon(next, "icon_next.svg");
            view.next = &next;

            BuildColorChooser(root, view);
            BuildPatternShop(root, view);
          }};
}
