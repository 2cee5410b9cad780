#pragma once

#include <string>

#include "manicure/DragTool.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/Sprite.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Transform.hpp"
#include "platform/audio/AudioSource.hpp"

class CuticleView;

// The electric cuticle machine of the cuticle step, laid beside the zoomed finger. Held with its
// tip on the finger's cuticle and the nozzle that fits the cuticle's stage (slim on the full
// cuticle, round on the thin remainder) for `timeToRemoveCuticle` seconds, it removes that
// stage; 0.4 s later it changes to the other nozzle by itself, and after the second stage the
// finger panel moves the camera on to the next finger whose cuticle is not done. The wrong nozzle
// counts nothing and keeps the time gathered; leaving the cuticle resets it.
//
// The machine rests turned 75 degrees at scale 0.8 and silent; held, it stands upright at scale
// 1 and hums (its own audio source, faded in and out). It lives from the step's first zoom until
// the next zoom-out and counts in `totalCuticle` the second stages still to remove itself: the
// fifth ends the step at once.
class CuticleMachineView : public engine::Component, public DragTool {
 public:
  static inline engine::InstanceSlot<CuticleMachineView> instance;
  static constexpr const char* slimNozzle = "SLIM_NOZZLE";
  static constexpr const char* roundNozzle = "ROUND_NOZZLE";

  // The "pick me up" hint; may be absent.
  engine::Handle<engine::GameObject> indicator;
  // The nozzle tip.
  engine::Handle<engine::Transform> rayPoint;
  // Shows the nozzle; the first sprite renderer in the machine's hierarchy unless set.
  engine::Handle<engine::SpriteRenderer> sr;
  // The cuticle being worked on.
  engine::Handle<CuticleView> cuticleView;
  float timeToRemoveCuticle = 1.0f;
  // Working time gathered (seconds of physics steps).
  float time = 0.0f;
  // The work particles; the round nozzle works only when the machine has them.
  engine::Handle<engine::GameObject> particleEffect;
  engine::Sprite slimNozzleSprite;
  engine::Sprite roundNozzleSprite;
  // The nozzle on the machine: slimNozzle or roundNozzle.
  std::string nozzle = slimNozzle;
  int totalCuticle = 5;
  bool isDragging = false;
  // The machine's own audio source, the motor hum.
  engine::Handle<engine::AudioSource> machineSound;

  // One physics step of work.
  void StartMachine();
  void SlimNozzleMode();
  void RoundNozzleMode();

  DragOrder GetDragOrder() const override { return DragOrder::CuticleMachine; }
  void OnDragStep() override { StartMachine(); }

  // Draw order of the nozzle while the machine works: over the finger and the machine's body.
  static constexpr int kWorkingNozzleOrder = 50;
  static constexpr double kNozzleChangeSeconds = 0.4;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Routine RoundNozzleAfter(double seconds);
  engine::Routine SlimNozzleAfter(double seconds);
  void ShowCuticleHint(bool shown);
  void SetParticles(bool shown);

  // The machine has removed its fifth second stage and ended the step.
  bool endedStep_ = false;
};
