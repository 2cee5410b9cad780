/*
 * Assembles the parts that tool templates share: shadow, art, grip collider and working point
 * under one root, plus an arrow hint and a particle spray. Build shifts all of its parts by the
 * same amount, so they stay aligned whichever point of the art is held. Hint and Spray leave their
 * objects switched off, and the returned reference is what a template keeps to show them later.
 */
#include "layout/ToolKit.hpp"

#include "core/GlobalData.hpp"
#include "platform/Animator.hpp"
#include "platform/Collider2D.hpp"
#include "layout/WorldKit.hpp"
#include "platform/Scene.hpp"

ToolKit::Tool ToolKit::Build(engine::GameObject& root, const std::string& file, glm::vec2 size, glm::vec2 tipOffset,
                             const std::string& tipName, Grip grip, glm::vec2 hold) {
  root.layer = LAYERS::TOOLS_LAYER;
  // With hold (0, 1) and a tip offset of (0, 1.47), the art's centre lands at y -1 and the tip at
  // y 0.47, while the held point is at the origin.
  const glm::vec3 centre(-hold, 0.0f);
  // The shadow falls down and to the right, as from a lamp at the top left of the salon.
  engine::GameObject& shadow = Child(root, "Shadow", centre + glm::vec3(0.1f, -0.45f * size.y, 0.0f));
  // Only the width follows the tool: one 0.8 wide gets its shadow at half width.
  shadow.transform().SetLocalScale({size.x / 1.6f, 1.0f, 1.0f});
  WorldKit::Draw(shadow, "tool_shadow.svg", kShadowOrder);
  // On a child, so the tool's animator can shake or tilt the art while tweens move the tool.
  engine::SpriteRenderer& art = Draw(Child(root, "Art", centre), file, kToolOrder);
  if (grip == Grip::Capsule) {
    // The collider sits on the root, not on the shifted Art child, so it needs the -hold offset
    // itself to stay over the art.
    auto& capsule = root.AddComponent<engine::CapsuleCollider2D>();
    capsule.size = size;
    capsule.offset = -hold;
  } else {
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.offset = -hold;
  }
  engine::GameObject& tip = Child(root, tipName, centre + glm::vec3(tipOffset, 0.0f));
  return {root, art, tip.transform()};
}

engine::GameObject& ToolKit::Hint(engine::GameObject& parent, const std::string& name, glm::vec3 at, float scale) {
  // indicator.svg: 0.8 x 1.08, its tip 0.2 below its centre.
  engine::GameObject& hint = Child(parent, name, at + glm::vec3(0.0f, 0.2f * scale, 0.0f));
  // The bob clip drives Arrow's position from zero, so the placement stays on the parent, where
  // the animation can't overwrite it.
  engine::GameObject& arrow = Child(hint, "Arrow");
  arrow.transform().SetLocalScale(glm::vec3(scale));
  Draw(arrow, "indicator.svg", kEffectOrder);
  auto& bob = hint.AddComponent<engine::Animator>();
  bob.AddState("Bob", engine::AnimationClip("Bob")
                          .Move({0.0f, 0.0f, 0.0f}, {0.0f, 0.18f * scale, 0.0f}, 0.9f,
                                {.path = "Arrow", .ease = engine::Ease::InOutSine, .pingPong = true})
                          .Looping());
  hint.SetActive(false);
  return hint;
}

engine::ParticleSystem& ToolKit::Spray(engine::GameObject& parent, const std::string& name, glm::vec3 at,
                                       const std::string& sprite, engine::Color color, float spreadDegrees) {
  engine::GameObject& o = WorldKit::Child(parent, name, at);
  auto& p = o.AddComponent<engine::ParticleSystem>(engine::Sprite{sprite});
  p.orderInLayer = kEffectOrder;
  p.loop = true;
  p.duration = 1.0f;
  // At 40 dots a second living at most 0.6 s, no more than about 24 are in the air at once.
  p.rateOverTime = 40.0f;
  p.lifetime = {0.35f, 0.6f};
  p.speed = {0.6f, 1.4f};
  p.size = {0.08f, 0.18f};
  p.shape = engine::EmitShape::Cone;
  p.angle = spreadDegrees;
  p.radius = 0.03f;
  p.startColor = color;
  p.colorOverLifetime = engine::LifeGradient(engine::kWhite, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  p.sizeOverLifetime = engine::LifeCurve(0.6f, 1.4f);
  p.space = engine::ParticleSpace::World;
  o.SetActive(false);
  return p;
}
