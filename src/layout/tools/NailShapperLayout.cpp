#include "layout/tools/NailShapperLayout.hpp"

#include <string>

#include "layout/ToolKit.hpp"
#include "layout/UIKit.hpp"
#include "manicure/NailShapperView.hpp"
#include "manicure/UINailShapeTutorialView.hpp"
#include "manicure/UINailShapeView.hpp"
#include "platform/Animator.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/audio/AudioSource.hpp"
#include "screens/UINailShopView.hpp"

namespace {

const glm::vec2 kBottom{0.5f, 0.0f};
const glm::vec2 kCentre{0.5f, 0.5f};

// tool_file.svg: 0.8 x 3.5, tip at (0, +1.67); it works with the stretch just inside its tip.
constexpr glm::vec2 kFileSize{0.8f, 3.5f};
constexpr glm::vec2 kWorkPoint{0.0f, 1.4f};

// The panel's row of round buttons, above the bottom edge, left of the file's resting place.
constexpr float kRowY = 170.0f;
constexpr float kBackX = -360.0f;
constexpr float kShopX = -120.0f;
constexpr float kNextX = 120.0f;

// The shapes in the order of ManicureController::nails.
const char* const kShapes[] = {"nail_shape_round.svg", "nail_shape_square.svg", "nail_shape_oval.svg",
                               "nail_shape_almond.svg", "nail_shape_stiletto.svg"};

void BuildShop(engine::GameObject& panel, UINailShapeView& view) {
  engine::Image& card = UIKit::Picture(panel, "NailShop", "ui_white.svg", kBottom, {0.0f, 470.0f}, {1040.0f, 250.0f});
  card.color = UIKit::kCream;
  // The card takes the taps that miss a tile, so they never reach the hand behind it.
  card.raycastTarget = true;
  auto& shop = card.gameObject().AddComponent<UINailShopView>();
  engine::Handle<UINailShopView> self(&shop);
  for (int i = 0; i < static_cast<int>(std::size(kShapes)); ++i) {
    const glm::vec2 at{-400.0f + 190.0f * static_cast<float>(i), -10.0f};
    engine::Button& tile = UIKit::Press(card.gameObject(), "Shape" + std::to_string(i), "ui_panel_slot.svg", kCentre, at,
                                        {180.0f, 180.0f}, [self, i] {
                                          if (UINailShopView* s = self.Get()) s->Select(i);
                                        });
    // The slot's face centre is 4 px above the art's centre.
    UIKit::Picture(tile.gameObject(), "Shape", kShapes[i], kCentre, {0.0f, 4.0f}, {66.0f, 132.0f}).color = UIKit::kRose;
  }
  engine::Handle<UINailShapeView> owner(&view);
  engine::Button& close = UIKit::Press(card.gameObject(), "CloseShop", "ui_button_round.svg", {1.0f, 1.0f}, {-20.0f, 0.0f},
                                       {100.0f, 100.0f}, [owner] {
                                         if (UINailShapeView* v = owner.Get()) v->HideShop();
                                       });
  UIKit::Picture(close.gameObject(), "Icon", "icon_close.svg", kCentre, {0.0f, 1.0f}, {60.0f, 60.0f});
  card.gameObject().SetActive(false);
  view.uiNailShopView = &shop;
}

// The arrow over the shop button, bobbing until a shape is chosen.
engine::GameObject& BuildArrow(engine::GameObject& panel) {
  engine::UIRect& holder = UIKit::Element(panel, "ShopArrow", kBottom, {kShopX, kRowY + 150.0f}, {80.0f, 108.0f});
  UIKit::Picture(holder.gameObject(), "Arrow", "indicator.svg", kCentre, {0.0f, 0.0f}, {80.0f, 108.0f});
  auto& bob = holder.gameObject().AddComponent<engine::Animator>();
  bob.AddState("Bob", engine::AnimationClip("Bob")
                          .MoveAnchored({0.0f, 0.0f}, {0.0f, 18.0f}, 0.9f,
                                        {.path = "Arrow", .ease = engine::Ease::InOutSine, .pingPong = true})
                          .Looping());
  return holder.gameObject();
}

// The tutorial hand over the nail; with "MoveFill" it rubs from side to side.
engine::Animator& BuildTutorial(engine::GameObject& panel) {
  engine::UIRect& holder = UIKit::Element(panel, "Tutorial", kBottom, {15.0f, 1130.0f}, {240.0f, 210.0f});
  UIKit::Picture(holder.gameObject(), "Hand", "sanitize_indicator.svg", kCentre, {0.0f, 0.0f}, {240.0f, 210.0f});
  auto& anim = holder.gameObject().AddComponent<engine::Animator>();
  anim.AddState("Idle", engine::AnimationClip("Idle")
                            .Scale({1.0f, 1.0f}, {1.06f, 1.06f}, 1.0f, {.path = "Hand", .pingPong = true})
                            .Looping());
  anim.AddState("MoveFill", engine::AnimationClip("MoveFill")
                                .MoveAnchored({-60.0f, 0.0f}, {60.0f, 0.0f}, 0.6f,
                                              {.path = "Hand", .ease = engine::Ease::InOutSine, .pingPong = true})
                                .Looping());
  anim.AddBool("MoveFill", false);
  anim.AddTransition("Idle", "MoveFill").WhenBool("MoveFill", true);
  anim.AddTransition("MoveFill", "Idle").WhenBool("MoveFill", false);
  holder.gameObject().AddComponent<UINailShapeTutorialView>();
  return anim;
}

}  // namespace

engine::Template NailShapperLayout::File() {
  return {"NailShapper", [](engine::GameObject& root) {
            ToolKit::Tool tool = ToolKit::Build(root, "tool_file.svg", kFileSize, kWorkPoint, "RayPoint", ToolKit::Grip::Capsule);
            auto& file = root.AddComponent<NailShapperView>();
            file.rayPoint = &tool.tip;
            engine::ParticleSystem& dust = ToolKit::Spray(tool.tip.gameObject(), "Dust", glm::vec3(0.0f), "paint_stamp.svg",
                                                          engine::ColorFromHex(0xFFF4E8u), 160.0f);
            dust.rateOverTime = 45.0f;
            dust.size = {0.05f, 0.11f};
            dust.speed = {0.3f, 0.9f};
            dust.gravityModifier = 0.15f;
            file.particles = &dust.gameObject();
            file.indicator = &ToolKit::Hint(root, "Hint", {0.0f, 0.6f * kFileSize.y, 0.0f}, 0.7f);
            auto& rasp = root.AddComponent<engine::AudioSource>();
            rasp.SetClip("fileRasp");
            rasp.loop = true;
            rasp.volume = 0.0f;
          }};
}

engine::Template NailShapperLayout::Panel() {
  return {"NailShapePanel", [](engine::GameObject& root) {
            root.AddComponent<engine::UIRect>().Stretch();
            auto& view = root.AddComponent<UINailShapeView>();
            engine::Handle<UINailShapeView> self(&view);
            UIKit::RoundButton(root, "BackButton", "icon_zoom_out.svg", kBottom, {kBackX, kRowY}, [self] {
              if (UINailShapeView* v = self.Get()) v->Back();
            });
            engine::Button& shop = UIKit::RoundButton(root, "NailShopButton", "icon_shop.svg", kBottom, {kShopX, kRowY}, [self] {
              if (UINailShapeView* v = self.Get()) v->ShowShop();
            });
            view.nailShopButton = &shop.gameObject();
            UIKit::RoundButton(root, "NextFingerButton", "icon_next.svg", kBottom, {kNextX, kRowY}, [self] {
              if (UINailShapeView* v = self.Get()) v->GoNextFinger();
            });
            view.arrowIndicator = &BuildArrow(root);
            view.tutorialAnim = &BuildTutorial(root);
            BuildShop(root, view);
          }};
}
