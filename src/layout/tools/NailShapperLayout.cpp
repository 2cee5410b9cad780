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
const char* const kShapes[] = {"thumb_shape_round.svg", "thumb_shape_square.svg", "thumb_shape_oval.svg",
                               "thumb_shape_almond.svg", "thumb_shape_stiletto.svg"};

void BuildShop(engine::GameObject& panel, UINailShapeView& view) {
  engine::Image& card = UIKit::Picture(panel, "NailShop", "ui_tray.svg", kBottom, {0.0f, 470.0f}, {1000.0f, 280.0f});
  // The card takes the taps that miss a tile, so they never reach the hand behind it.
  card.raycastTarget = true;
  auto& shop = card.gameObject().AddComponent<UINailShopView>();
  engine::Handle<UINailShopView> self(&shop);
  for (int i = 0; i < static_cast<int>(std::size(kShapes)); ++i) {
    const glm::vec2 at{-376.0f + 188.0f * static_cast<float>(i), 0.0f};
    engine::Button& tile = UIKit::Press(card.gameObject(), "Shape" + std::to_string(i), "ui_panel_slot.svg", kCentre, at,
                                        {180.0f, 180.0f}, [self, i] {
                                          if (UINailShopView* s = self.Get()) s->Select(i);
                                        });
    // The slot's content point is 4 px above the art's centre.
    UIKit::Picture(tile.gameObject(), "Shape", kShapes[i], kCentre, {0.0f, 4.0f}, {140.0f, 140.0f});
  }
  engine::Handle<UINailShapeView> owner(&view);
  engine::Button& close = UIKit::Press(card.gameObject(), "CloseShop", "ui_button_round_cream.svg", {1.0f, 1.0f},
                                       {-30.0f, -10.0f}, {100.0f, 100.0f}, [owner] {
                                         if (UINailShapeView* v = owner.Get()) v->HideShop();
                                       });
  UIKit::Picture(close.gameObject(), "Icon", "icon_close.svg", kCentre, {0.0f, 1.0f}, {60.0f, 60.0f});
  card.gameObject().SetActive(false);
  view.uiNailShopView = &shop;
}

// The arrow over the shop button, bobbing until a shape is chosen; its tip (57 px below its
// centre) just above the button's top.
engine::GameObject& BuildArrow(engine::GameObject& panel) {
  engine::UIRect& holder = UIKit::Element(panel, "ShopArrow", kBottom, {kShopX, kRowY + 80.0f + 67.0f}, {100.0f, 130.0f});
  UIKit::Picture(holder.gameObject(), "Arrow", "ui_hint_arrow.svg", kCentre, {0.0f, 0.0f}, {100.0f, 130.0f});
  auto& bob = holder.gameObject().AddComponent<engine::Animator>();
  bob.AddState("Bob", engine::AnimationClip("Bob")
                          .MoveAnchored({0.0f, 0.0f}, {0.0f, 14.0f}, 0.9f,
                                        {.path = "Arrow", .ease = engine::Ease::InOutSine, .pingPong = true})
                          .Looping());
  return holder.gameObject();
}

// The tutorial hand, its fingertip (25 px above its centre) on the nail's free edge; with
// "MoveFill" it rubs from side to side.
engine::Animator& BuildTutorial(engine::GameObject& panel) {
  engine::UIRect& holder = UIKit::Element(panel, "Tutorial", kBottom, {0.0f, 1175.0f}, {240.0f, 210.0f});
  UIKit::Picture(holder.gameObject(), "Hand", "hint_swipe.svg", kCentre, {0.0f, 0.0f}, {240.0f, 210.0f});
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
            engine::ParticleSystem& dust = ToolKit::Spray(tool.tip.gameObject(), "Dust", glm::vec3(0.0f), "particle_dust.svg",
                                                          engine::kWhite, 160.0f);
            // The dust lives in the world, where the file only ever works zoomed onto one nail
            // (the tools then ride at about a quarter of their size): specks of a few pixels.
            dust.rateOverTime = 45.0f;
            dust.size = {0.02f, 0.035f};
            dust.speed = {0.08f, 0.25f};
            dust.radius = 0.01f;
            dust.gravityModifier = 0.04f;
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
            // Behind the buttons only, at its own proportions; it takes no taps.
            UIKit::Picture(root, "Tray", "ui_tray.svg", kBottom, {kShopX, kRowY}, {700.0f, 196.0f});
            UIKit::RoundButton(
                root, "BackButton", "icon_zoom_out.svg", kBottom, {kBackX, kRowY},
                [self] {
                  if (UINailShapeView* v = self.Get()) v->Back();
                },
                "ui_button_round_lilac.svg");
            engine::Button& shop = UIKit::RoundButton(root, "NailShopButton", "icon_nail_shape.svg", kBottom, {kShopX, kRowY}, [self] {
              if (UINailShapeView* v = self.Get()) v->ShowShop();
            });
            view.nailShopButton = &shop.gameObject();
            UIKit::RoundButton(
                root, "NextFingerButton", "icon_next.svg", kBottom, {kNextX, kRowY},
                [self] {
                  if (UINailShapeView* v = self.Get()) v->GoNextFinger();
                },
                "ui_button_round_mint.svg");
            view.arrowIndicator = &BuildArrow(root);
            view.tutorialAnim = &BuildTutorial(root);
            BuildShop(root, view);
          }};
}
