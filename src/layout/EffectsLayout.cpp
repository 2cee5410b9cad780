#include "layout/EffectsLayout.hpp"

#include <string>

#include "core/GameController.hpp"
#include "layout/ToolKit.hpp"
#include "platform/Camera.hpp"
#include "platform/Log.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"
#include "util/CelebrationParticleSystem.hpp"
#include "util/ParticleEffects.hpp"

namespace {

// Over the tools and everything else in the world.
constexpr int kBurstOrder = ToolKit::kEffectOrder + 4;

const engine::Color kConfetti[] = {engine::ColorFromHex(0xF7A8C4u), engine::ColorFromHex(0xC9B3F5u),
                                   engine::ColorFromHex(0xA9E5CFu), engine::ColorFromHex(0xFFE3A3u)};

// A one-shot puff of `count` pieces flying out from the object's place and fading.
engine::ParticleSystem& Puff(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                             engine::Color from, engine::Color to, int count, float speed, float size) {
  engine::GameObject& o = ToolKit::Child(parent, name);
  auto& p = o.AddComponent<engine::ParticleSystem>(engine::Sprite{sprite});
  p.orderInLayer = kBurstOrder;
  p.playOnAwake = false;
  p.duration = 0.1f;
  p.bursts = {{0.0f, count}};
  p.maxParticles = count;
  p.lifetime = {0.6f, 0.95f};
  p.speed = {speed * 0.5f, speed};
  p.size = {size * 0.6f, size};
  p.rotation = {0.0f, 360.0f};
  p.angularVelocity = {-240.0f, 240.0f};
  p.shape = engine::EmitShape::Circle;
  p.radius = 0.1f;
  p.drag = 2.5f;
  p.gravityModifier = 0.08f;
  p.startColor = from;
  p.startColorMax = to;
  p.colorOverLifetime = engine::LifeGradient(engine::kWhite, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  p.sizeOverLifetime = engine::LifeCurve(1.0f, 0.6f);
  // Moves with the camera: a burst during a zoom stays where it was on screen.
  p.space = engine::ParticleSpace::Local;
  return p;
}

void BuildStepFinish(engine::GameObject& pool, GameController& game) {
  // Over the middle of the hand.
  engine::GameObject& root = ToolKit::Child(pool, "StepFinishEffect", {0.0f, 0.6f, -1.0f});
  auto& effects = root.AddComponent<ParticleEffects>();
  effects.ps.push_back(&Puff(root, "Stars", "ui_star.svg", engine::kWhite, kConfetti[3], 12, 4.5f, 0.5f));
  effects.ps.push_back(&Puff(root, "Confetti", "paint_stamp.svg", kConfetti[0], kConfetti[1], 24, 5.5f, 0.34f));
  root.SetActive(false);
  game.stepFinishEffect = &root;
}

void BuildCelebration(engine::GameObject& pool, GameController& game) {
  engine::GameObject& root = ToolKit::Child(pool, "Celebration", {0.0f, 0.0f, -1.0f});
  auto& celebration = root.AddComponent<CelebrationParticleSystem>();
  celebration.maxWaitForNextParticle = 0.12f;
  celebration.minRandomXRange = -2.0f;
  celebration.maxRandomXRange = 2.0f;
  celebration.minRandomYRange = -1.0f;
  celebration.maxRandomYRange = 3.5f;
  for (int i = 0; i < 6; ++i) {
    // Gold stars stay gold (a tint would muddy them); the confetti takes the salon colours.
    const bool star = i % 2 == 0;
    const engine::Color from = star ? engine::kWhite : kConfetti[i % 3];
    const engine::Color to = star ? kConfetti[3] : kConfetti[(i + 1) % 3];
    engine::ParticleSystem& burst = Puff(root, "Burst" + std::to_string(i), star ? "ui_star.svg" : "paint_stamp.svg",
                                         from, to, star ? 10 : 18, 4.0f, star ? 0.48f : 0.32f);
    burst.gameObject().SetActive(false);
    celebration.particleSystems.push_back(&burst);
  }
  root.SetActive(false);
  game.celebration = &celebration;
}

}  // namespace

void EffectsLayout::Build(engine::Camera& camera, GameController& game) {
  engine::Transform* pool = camera.transform().Find("ToolPool");
  if (!pool) {
    engine::Log::Write("The camera has no tool pool; the step and celebration effects are left out");
    return;
  }
  BuildStepFinish(pool->gameObject(), game);
  BuildCelebration(pool->gameObject(), game);
}
