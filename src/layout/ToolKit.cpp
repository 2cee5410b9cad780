#include "layout/ToolKit.hpp"

#include "core/GlobalData.hpp"
#include "platform/Collider2D.hpp"
#include "layout/WorldKit.hpp"
#include "platform/Scene.hpp"

ToolKit::Tool ToolKit::Build(engine::GameObject& root, const std::string& file, glm::vec2 size, glm::vec2 tipOffset,
                             const std::string& tipName) {
  root.layer = LAYERS::TOOLS_LAYER;
  // The shadow falls down and to the right, as from a lamp at the top left of the salon.
  engine::GameObject& shadow = WorldKit::Child(root, "Shadow", {0.1f, -0.45f * size.y, 0.0f});
  shadow.transform().SetLocalScale({size.x / 1.6f, 1.0f, 1.0f});
  WorldKit::Draw(shadow, "tool_shadow.svg", kShadowOrder);
  // On a child, so the tool's animator can shake or tilt the art while tweens move the tool.
  engine::SpriteRenderer& art = WorldKit::Draw(WorldKit::Child(root, "Art"), file, kToolOrder);
  root.AddComponent<engine::BoxCollider2D>().size = size;
  engine::GameObject& tip = WorldKit::Child(root, tipName, glm::vec3(tipOffset, 0.0f));
  return {root, art, tip.transform()};
}

engine::ParticleSystem& ToolKit::Spray(engine::GameObject& parent, const std::string& name, glm::vec3 at,
                                       const std::string& sprite, engine::Color color, float spreadDegrees) {
  engine::GameObject& o = WorldKit::Child(parent, name, at);
  auto& p = o.AddComponent<engine::ParticleSystem>(engine::Sprite{sprite});
  p.orderInLayer = kEffectOrder;
  p.loop = true;
  p.duration = 1.0f;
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
