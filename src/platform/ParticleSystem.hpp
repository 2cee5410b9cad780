#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/Sprite.hpp"
#include "platform/WorldDrawable.hpp"

namespace engine {

// A value drawn uniformly between min and max for each particle.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// A few (time, value) keys over a particle's life (time 0..1), linear in between, flat outside.
// No keys reads as 1 everywhere.
struct LifeCurve {
  struct Key {
    float time = 0.0f;
    float value = 1.0f;
  };
  std::vector<Key> keys;
  LifeCurve() = default;
  LifeCurve(float start, float end) : keys{{0.0f, start}, {1.0f, end}} {}
  float Evaluate(float t) const;
};

// Colour keys (alpha included) over a particle's life, linear in between, flat outside. No keys
// reads as white. Multiplies the particle's start colour.
struct LifeGradient {
  struct Key {
    float time = 0.0f;
    Color color = kWhite;
  };
  std::vector<Key> keys;
  LifeGradient() = default;
  LifeGradient(Color start, Color end) : keys{{0.0f, start}, {1.0f, end}} {}
  Color Evaluate(float t) const;
};

// Where particles are born and which way they fly, in the system's local frame (+y is "up").
enum class EmitShape {
  Point,   // at the origin, any direction
  Circle,  // anywhere inside `radius` (on its rim with emitFromEdge), flying outwards
  Cone,    // along a segment of half-width `radius` across +y, within `angle` degrees of +y
};

enum class ParticleSpace {
  World,  // particles stay where they were born when the system moves (trails, sparks)
  Local,  // particles move with the system's object
};

// Emits and draws short-lived sprites (sparkles, dust, confetti, coins).
//
// Timing: a play runs `duration` seconds of emission (`rateOverTime` per second plus `bursts`,
// each at its time into the play), again and again with `loop`. A burst at or after `duration`
// fires at the end of each run. Stop() ends emission; live particles finish their lives.
// IsPlaying() stays true while emitting or while any particle lives, so "has stopped" is
// !IsPlaying(). With playOnAwake, each enable restarts the system from empty.
//
// Simulation runs in the system's late per-frame call (after every per-frame call, tweens and
// routines) on scaled time (unscaled with ignoreTimeScale); a disabled system or an inactive
// object neither simulates nor draws. All randomness comes from the engine's Random, so a seeded
// run repeats exactly. Particles live in one array reserved for maxParticles; emission beyond it
// is dropped.
//
// Drawing: every particle is `sprite` (a plain square when no sprite is set or its art is
// missing), `size` world units wide (× the object's scale in Local space), turned by its
// rotation, coloured startColor × colorOverLifetime, sorted as one drawable (WorldDrawable
// fields) at the system's z.
class ParticleSystem : public Component, public WorldDrawable {
 public:
  struct Burst {
    float time = 0.0f;  // seconds into each run
    int count = 1;
  };
  struct Particle {
    glm::vec3 position{0.0f};  // in world or local space, per `space`
    glm::vec2 velocity{0.0f};  // units per second, same frame
    float rotation = 0.0f;     // degrees
    float angularVelocity = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;         // start size
    Color color = kWhite;      // start colour
  };

  ParticleSystem() = default;
  explicit ParticleSystem(Sprite s) : sprite(std::move(s)) {}

  Sprite sprite;
  // Timing and emission.
  float duration = 1.0f;  // seconds per run (at least 0.01)
  bool loop = false;
  bool playOnAwake = true;
  bool ignoreTimeScale = false;
  float rateOverTime = 0.0f;  // particles per second
  std::vector<Burst> bursts;
  int maxParticles = 200;
  // Start values of each particle.
  FloatRange lifetime{1.0f};
  FloatRange speed{1.0f};
  FloatRange size{0.2f};
  FloatRange rotation{0.0f};         // degrees
  FloatRange angularVelocity{0.0f};  // degrees per second
  Color startColor = kWhite;
  // With a value, each particle's colour is drawn between startColor and this.
  std::optional<Color> startColorMax;
  // Shape.
  EmitShape shape = EmitShape::Point;
  float radius = 0.0f;
  float angle = 30.0f;  // Cone: full opening in degrees
  bool emitFromEdge = false;
  // Over each particle's life.
  float gravityModifier = 0.0f;  // × the physics gravity (world down, also in Local space)
  float drag = 0.0f;             // fraction of the velocity lost per second
  LifeCurve sizeOverLifetime;
  LifeGradient colorOverLifetime;
  ParticleSpace space = ParticleSpace::World;

  // Starts emitting from the start of a run; does nothing while already emitting.
  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop();
  // Removes every live particle (emission goes on if it was on).
  void Clear();
  // Emits `count` particles now (also when not playing), within maxParticles.
  void Emit(int count);
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds into the current run.
  float PlaybackTime() const { return static_cast<float>(runTime_); }

  // One simulation step of `seconds`; called by the late per-frame call, public for callers that
  // drive a system by hand.
  void Simulate(float seconds);

  // A particle's drawn size and colour for its current age (size and colour over lifetime).
  float CurrentSize(const Particle& p) const;
  Color CurrentColor(const Particle& p) const;

  void DrawWorld(Renderer& renderer, const glm::mat4& worldToScreen) override;
  std::uint64_t DrawSignature() const override;
  const Transform& DrawTransform() const override;
  const Scene& DrawScene() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  // A particle born `preAge` seconds before the end of the current step.
  void Spawn(float preAge, glm::vec2 gravity);
  void Age(Particle& p, float seconds, glm::vec2 gravity) const;
  void RunEmission(float seconds, glm::vec2 gravity);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  double runTime_ = 0.0;
  double rateCarry_ = 0.0;     // fractional particle owed by the rate
  std::uint64_t steps_ = 0;    // bumped by every step that changed what is drawn
  bool missingArtLogged_ = false;
};

}  // namespace engine
