#pragma once

#include <utility>
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

// The cuticle of one finger, in two stages: the full cuticle, and the thin remainder the slim
// nozzle leaves for the round one. Its object carries the tag "Cuticle" and a circle collider
// (what the cuticle machine's tip finds); its own hint shows while the machine is held.
class CuticleView : public engine::Component {
 public:
  // The full cuticle and the thin remainder, each with a sprite renderer.
  engine::Handle<engine::GameObject> cuticle1;
  engine::Handle<engine::GameObject> cuticle2;
  // A puff of skin dust at each stage.
  engine::Handle<engine::GameObject> particleEffect;
  engine::Handle<engine::GameObject> indicatorAnim;
  // The first stage is done.
  bool isCuticle2 = false;
  // Both stages are done.
  bool allCuticleRemoved = false;

  // The first stage is done: the full cuticle fades out over the remainder.
  void EnableCuticleTwo();
  // The second stage is done: the remainder fades out and the tip no longer finds the cuticle.
  void RemoveCuticle();

  static constexpr float kFadeSeconds = 0.5f;

 protected:
  void OnStart() override;

 private:
  engine::Routine HideParticlesAfter(double seconds);
};

// The five cuticles' parent. Nothing reads it; its indicator operations do nothing.
class CuticlesView : public engine::Component {
 public:
  const std::vector<engine::Handle<CuticleView>>& cuticleViews() const { return cuticleViews_; }
  void SetCuticleViews(std::vector<engine::Handle<CuticleView>> views) { cuticleViews_ = std::move(views); }
  void EnableIndicator() {}
  void DisableIndicator() {}

 private:
  std::vector<engine::Handle<CuticleView>> cuticleViews_;
};
