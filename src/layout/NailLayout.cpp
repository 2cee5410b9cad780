#include "layout/NailLayout.hpp"

#include "core/NailView.hpp"
#include "layout/WorldKit.hpp"
#include "manicure/CuttableNailView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/SpriteMask.hpp"

const std::vector<glm::vec2>& NailLayout::Outline() {
  static const std::vector<glm::vec2> outline = {{-0.23f, -0.56f}, {0.23f, -0.56f}, {0.23f, 0.12f}, {0.15f, 0.28f},
                                                 {0.0f, 0.33f},    {-0.15f, 0.28f}, {-0.23f, 0.12f}};
  return outline;
}

NailView& NailLayout::Finished(engine::GameObject& parent, Collider collider) {
  using W = WorldKit;
  engine::GameObject& o = W::Child(parent, "NailView");
  // The brush paints what it finds under its tip with this tag.
  o.tag = "Nail";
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

namespace {

// Each cuttable nail draws inside a mask group of its own; no other drawing uses these ids.
int nextNailMaskGroup = 1000;

// The crescents a cut sends falling from the free edge, spinning as they go.
engine::GameObject& Clippings(engine::GameObject& nail) {
  engine::GameObject& o = WorldKit::Child(nail, "Clippings", {0.0f, 0.43f, 0.0f});
  auto& p = o.AddComponent<engine::ParticleSystem>(engine::Sprite{"nail_clipping.svg"});
  p.orderInLayer = WorldKit::kClippings;
  p.duration = 1.0f;
  p.bursts = {{0.0f, 2}};
  p.lifetime = {0.75f, 0.95f};
  p.speed = {0.4f, 0.9f};
  // nail_clipping.svg is 0.48 wide, the edge of a nail at scale 1.
  p.size = {0.22f, 0.42f};
  p.shape = engine::EmitShape::Cone;
  p.angle = 140.0f;
  p.radius = 0.15f;
  p.rotation = {0.0f, 360.0f};
  p.angularVelocity = {-400.0f, 400.0f};
  p.gravityModifier = 0.35f;
  p.colorOverLifetime = engine::LifeGradient(engine::kWhite, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  p.space = engine::ParticleSpace::World;
  o.SetActive(false);
  return o;
}

}  // namespace

CuttableNailView& NailLayout::Cuttable(engine::GameObject& parent) {
  using W = WorldKit;
  engine::GameObject& o = W::Child(parent, "CuttableNail");
  o.tag = "Nail";
  auto& nail = o.AddComponent<CuttableNailView>();
  auto& collider = o.AddComponent<engine::CapsuleCollider2D>();
  collider.size = {0.46f, 1.11f};
  nail.beforeCut = engine::Sprite{"nail_long.svg"};
  nail.afterCut = engine::Sprite{"nail_clipped.svg"};
  engine::SpriteRenderer& drawing = W::Draw(W::Child(o, "Before"), "nail_long.svg", W::kNail);
  // Once clipped, the drawing shows inside the nail's own mask group: the filing mask and a
  // fixed mask over the nail's lower half, so filing takes the free edge down to the shape while
  // the nail's base stays whole.
  const int group = nextNailMaskGroup++;
  drawing.maskGroup = group;
  nail.before = &drawing;
  // The two shape masks of the long nail (the drawing's and the one the file shrinks).
  nail.after = &W::Child(o, "After").AddComponent<engine::SpriteMask>(engine::Sprite{"nail_shape_round.svg"});
  // Wider than tall, so a filed nail keeps its width while the strokes shorten and round its tip.
  engine::GameObject& holder = W::Child(o, "MaskHolder");
  holder.transform().SetLocalScale({1.4f, 1.0f, 1.0f});
  engine::GameObject& filed = W::Child(holder, "Mask");
  filed.transform().SetLocalScale(glm::vec3(kFilingMaskScale));
  nail.mask = &filed.AddComponent<engine::SpriteMask>(engine::Sprite{"nail_shape_round.svg"});
  nail.mask->maskGroup = group;
  // ui_white.svg is 0.64 wide: this covers the nail from its base (-0.56) to just below its
  // middle.
  engine::GameObject& keeper = W::Child(o, "Keeper", {0.0f, -0.3f, 0.0f});
  keeper.transform().SetLocalScale({0.82f, 0.85f, 1.0f});
  keeper.AddComponent<engine::SpriteMask>(engine::Sprite{"ui_white.svg"}).maskGroup = group;
  nail.particleEffect = &Clippings(o);
  return nail;
}
