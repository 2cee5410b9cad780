#include "layout/EffectsLayout.hpp"

#include <string>

#include "core/GameController.hpp"
#include "layout/ToolKit.hpp"
#include "platform/Animator.hpp"
#include "platform/Camera.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/TextMesh.hpp"
#include "platform/Transform.hpp"
#include "util/CelebrationParticleSystem.hpp"
#include "util/ParticleEffects.hpp"
#include "util/PerfectCircle.hpp"
#include "util/PointPopUpView.hpp"

namespace {

// Over the tools and everything else in the world.
constexpr int kRingOrder = ToolKit::kEffectOrder + 3;
constexpr int kBurstOrder = ToolKit::kEffectOrder + 4;

// Rose rectangles, mint dots, gold stars and lilac hearts, coloured in their art.
const char* const kConfetti[] = {"confetti_0.svg", "confetti_1.svg", "confetti_2.svg", "confetti_3.svg"};

// A one-shot puff of `count` pieces flying out from the object's place, tumbling and fading.
engine::ParticleSystem& Puff(engine::GameObject& parent, const std::string& name, const std::string& sprite, int count,
                             float speed, float size) {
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
  p.colorOverLifetime = engine::LifeGradient(engine::kWhite, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  p.sizeOverLifetime = engine::LifeCurve(1.0f, 0.6f);
  // Moves with the camera: a burst during a zoom stays where it was on screen.
  p.space = engine::ParticleSpace::Local;
  return p;
}

void BuildStepFinish(engine::GameObject& pool, GameController& game) {
  // Over the middle of the hand: confetti and stars flying out of a ring that grows and fades.
  const glm::vec3 at{0.0f, 0.6f, -1.0f};
  engine::GameObject& burst = ToolKit::Child(pool, "StepFinishEffect", at);
  auto& effects = burst.AddComponent<ParticleEffects>();
  for (int i = 0; i < 4; ++i) {
    effects.ps.push_back(&Puff(burst, "Confetti" + std::to_string(i), kConfetti[i], 7, 5.5f, 0.3f));
  }
  burst.SetActive(false);

  engine::GameObject& ring = ToolKit::Child(pool, "StepFinishRing", at);
  auto& circle = ring.AddComponent<PerfectCircle>();
  circle.sprite = &ToolKit::Draw(ring, "target_ring.svg", kRingOrder);
  circle.ps = &Puff(ring, "Sparkles", "sparkle.svg", 8, 3.0f, 0.45f);
  circle.ps->lifetime = {0.35f, 0.5f};
  ring.SetActive(false);

  game.stepFinishEffects = {&burst, &ring};
}

// A celebration's bursts: six pieces of confetti, sparkles and stars thrown one after another
// at random places of the given ranges.
struct ConfettiShape {
  float wait;
  glm::vec2 xRange;
  glm::vec2 yRange;
  int count;
  float speed;
  float size;
};

CelebrationParticleSystem& AddConfetti(engine::GameObject& root, const ConfettiShape& shape) {
  auto& celebration = root.AddComponent<CelebrationParticleSystem>();
  celebration.maxWaitForNextParticle = shape.wait;
  celebration.minRandomXRange = shape.xRange.x;
  celebration.maxRandomXRange = shape.xRange.y;
  celebration.minRandomYRange = shape.yRange.x;
  celebration.maxRandomYRange = shape.yRange.y;
  const char* const pieces[] = {kConfetti[0], "sparkle.svg", kConfetti[1], "ui_star.svg", kConfetti[3], kConfetti[2]};
  for (int i = 0; i < 6; ++i) {
    engine::ParticleSystem& burst =
        Puff(root, "Burst" + std::to_string(i), pieces[i], shape.count, shape.speed, shape.size);
    burst.gameObject().SetActive(false);
    celebration.particleSystems.push_back(&burst);
  }
  return celebration;
}

void BuildCelebration(engine::GameObject& pool, GameController& game) {
  engine::GameObject& root = ToolKit::Child(pool, "Celebration", {0.0f, 0.0f, -1.0f});
  auto& celebration = AddConfetti(root, {0.12f, {-2.0f, 2.0f}, {-1.0f, 3.5f}, 14, 4.0f, 0.4f});
  root.SetActive(false);
  game.celebration = &celebration;
}

}  // namespace

void EffectsLayout::BuildResultCelebration(engine::GameObject& result) {
  using engine::AnimationClip;
  engine::GameObject& root = ToolKit::Child(result, "ResultCelebration", {0.0f, 0.0f, -1.0f});

  engine::GameObject& bursts = ToolKit::Child(root, "Confetti");
  auto& celebration = AddConfetti(bursts, {0.18f, {-2.3f, 2.3f}, {-0.5f, 3.8f}, 16, 4.5f, 0.42f});
  for (auto& burst : celebration.particleSystems) burst->space = engine::ParticleSpace::World;
  // The clip only keeps time: at its end the bursts stop coming and the last ones fade.
  auto& timer = bursts.AddComponent<engine::Animator>();
  engine::Handle<CelebrationParticleSystem> stop(&celebration);
  timer.AddState("Celebrate", AnimationClip("Celebrate").WithLength(kResultCelebrationSeconds)).onEnd = [stop] {
    if (CelebrationParticleSystem* c = stop.Get()) c->Disable();
  };

  engine::GameObject& ring = ToolKit::Child(root, "Ring", {0.0f, 0.6f, 0.0f});
  auto& circle = ring.AddComponent<PerfectCircle>();
  circle.sprite = &ToolKit::Draw(ring, "target_ring.svg", kRingOrder);
  circle.scaleSpeed = 6.0f;
  circle.ps = &Puff(ring, "Sparkles", "sparkle.svg", 12, 4.0f, 0.5f);

  engine::GameObject& text = ToolKit::Child(root, "Points", {0.0f, 2.7f, 0.0f});
  auto& label = text.AddComponent<engine::TextMesh>();
  label.text = "+10 nails";
  label.fontSize = 0.75f;
  label.bold = true;
  label.color = engine::ColorFromHex(0xD94F86u);
  label.orderInLayer = kBurstOrder;
  auto& popUp = text.AddComponent<PointPopUpView>();
  popUp.text = &label;
  auto& rise = text.AddComponent<engine::Animator>();
  engine::Handle<PointPopUpView> done(&popUp);
  // It pops up as the hand and foot come to rest, rises and fades.
  rise.AddState("Rise", AnimationClip("Rise")
                            .Scale({0.0f, 0.0f}, {1.0f, 1.0f}, 0.35f, {.path = "", .start = 1.2f, .ease = engine::Ease::OutBack})
                            .Move({0.0f, 0.0f, 0.0f}, {0.0f, 0.9f, 0.0f}, 2.0f, {.path = "", .start = 1.2f})
                            .Fade(1.0f, 0.0f, 0.6f, {.path = "", .start = 2.6f}))
      .onEnd = [done] {
    if (PointPopUpView* p = done.Get()) p->Disable();
  };
}

void EffectsLayout::Build(engine::Camera& camera, GameController& game) {
  engine::Transform* pool = camera.transform().Find("ToolPool");
  if (!pool) {
    engine::Log::Write("The camera has no tool pool; the step and celebration effects are left out");
    return;
  }
  BuildStepFinish(pool->gameObject(), game);
  BuildCelebration(pool->gameObject(), game);
}
