#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/ParticleSystem.hpp"

// Fires bursts at random spots, about one every `maxWaitForNextParticle` seconds, until told to
// stop: a celebration. Each burst is one of `particleSystems` (each on a child object of its
// own), switched on at a random local (x, y) within the ranges and switched off again once it has
// stopped; a burst is skipped while every system is busy. After Disable() no burst starts, and
// the celebration switches its own object off once the bursts under way are over.
//
// Switching the object on again starts a new celebration (a step's celebration can follow an
// earlier one in the same scene).
class CelebrationParticleSystem : public engine::Component {
 public:
  std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;
  float maxWaitForNextParticle = 1.0f;
  float minRandomXRange = -1.0f;
  float maxRandomXRange = 1.0f;
  float minRandomYRange = 0.0f;
  float maxRandomYRange = 2.0f;

  void Disable() { isDisable = true; }

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void Burst();

  // Progress towards the next burst.
  float time = 0.0f;
  bool isDisable = false;
};
