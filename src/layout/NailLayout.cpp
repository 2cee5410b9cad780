#include "layout/NailLayout.hpp"

#include "core/NailView.hpp"
#include "layout/WorldKit.hpp"
#include "manicure/CuttableNailView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/SpriteMask.hpp"

const std::vector<glm::vec2>& NailLayout::Outline() {
  static const std::vector<glm::vec2> outline = {{-0.23f, -0.56f}, {0.23f, -0.56f}, {0.23f, 0.12f}, {0.15f, 0.28f},
                                                 {0.0f, 0.33f},    {-0.15f, 0.28f}, {-0.23f, 0.12f}};
  return outline;
}

NailView& NailLayout::Finished(engine::GameObject& parent, Collider collider) {
  using W = WorldKit;
  engine::GameObject& o = W::Child(parent, "NailView");
  auto& nail = o.AddComponent<NailView>();
  // The shape the finished nail is cut to; the views set the chosen one.
  o.AddComponent<engine::SpriteMask>(engine::Sprite{"nail_shape_round.svg"});
  if (collider == Collider::Outline) o.AddComponent<engine::PolygonCollider2D>().points = Outline();
  if (collider == Collider::Box) {
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = {0.46f, 0.9f};
    box.offset = {0.0f, -0.11f};
  }
  // The natural nail inside the shape: the long nail's art reaches past every shape's tip.
  W::Draw(W::Child(o, "Base"), "nail_long.svg", W::kNail).maskInteraction = engine::MaskInteraction::VisibleInsideMask;
  engine::GameObject& color = W::Child(o, "NailColor");
  // A plain white square stretched over the nail box, tinted with the paint colour; clear until
  // the nail is painted.
  color.transform().SetLocalScale({1.0f, 2.0f, 1.0f});
  auto& paint = W::Draw(color, "ui_white.svg", W::kPaint);
  paint.color = engine::kClear;
  paint.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
  nail.nailColor = &color;
  nail.brushSpawner = &W::Child(o, "BrushSpawner");
  auto& pattern = W::Draw(W::Child(o, "Pattern"), "", W::kPattern);
  pattern.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
  nail.nailPattern = &pattern;
  engine::GameObject& overlay = W::Child(o, "Overlay");
  W::Draw(overlay, "nail_gloss.svg", W::kGloss).color.a = 0.0f;
  nail.overlay = &overlay;
  o.SetActive(false);
  return nail;
}

CuttableNailView& NailLayout::Cuttable(engine::GameObject& parent) {
  using W = WorldKit;
  engine::GameObject& o = W::Child(parent, "CuttableNail");
  o.tag = "Nail";
  auto& nail = o.AddComponent<CuttableNailView>();
  auto& collider = o.AddComponent<engine::CapsuleCollider2D>();
  collider.size = {0.46f, 1.11f};
  nail.beforeCut = engine::Sprite{"nail_long.svg"};
  nail.afterCut = engine::Sprite{"nail_clipped.svg"};
  nail.before = &W::Draw(W::Child(o, "Before"), "nail_long.svg", W::kNail);
  // The two shape masks of the long nail (the drawing's and the one the file shrinks).
  nail.after = &W::Child(o, "After").AddComponent<engine::SpriteMask>(engine::Sprite{"nail_shape_round.svg"});
  nail.mask = &W::Child(o, "Mask").AddComponent<engine::SpriteMask>(engine::Sprite{"nail_shape_round.svg"});
  return nail;
}
