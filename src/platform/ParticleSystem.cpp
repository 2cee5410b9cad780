/*
 * Emits, ages and draws particles kept in one dense array. Each late update runs Simulate, which
 * first ages or removes the existing particles and then lets RunEmission add new ones, already
 * advanced by the part of the step since their birth. Spawn places them in world or local space,
 * and DrawWorld has to pick its base matrix to match. steps_ counts changes to the particles and
 * feeds DrawSignature, so new code that alters them must raise it too.
 */
#include "platform/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/constants.hpp>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/PhysicsWorld.hpp"
#include "platform/Random.hpp"
#include "platform/Renderer.hpp"
#include "platform/Transform.hpp"

namespace engine {
namespace {
// A run shorter than this would spin the emission loop without emitting anything useful.
constexpr double kMinimumDuration = 0.01;

// Keys must be in ascending time. Outside their range the first or last value holds; with keys at
// 0.2 and 0.6, t = 0.3 mixes a quarter of the way.
template <class Key, class Value, class Get>
Value Interpolate(const std::vector<Key>& keys, float t, Value none, Get get) {
  if (keys.empty()) return none;
  if (t <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
      return glm::mix(get(keys[i - 1]), get(keys[i]), f);
    }
  }
  return get(keys.back());
}

// Sorting the ends first lets a range written the wrong way round still work.
float Draw(Random& random, const FloatRange& range) { return random.Range(std::min(range.min, range.max), std::max(range.min, range.max)); }
}  // namespace

float LifeCurve::Evaluate(float t) const {
  return Interpolate(keys, t, 1.0f, [](const Key& k) { return k.value; });
}

Color LifeGradient::Evaluate(float t) const {
  return Interpolate(keys, t, kWhite, [](const Key& k) { return k.color; });
}

void ParticleSystem::Play() {
  // Playing again during a run does not restart it.
  if (emitting_) return;
  emitting_ = true;
  runTime_ = 0.0;
  rateCarry_ = 0.0;
  // Reserving up front avoids regrowth while emitting. A negative maxParticles counts as 0 in the
  // test, so its cast to a huge size never reaches reserve.
  if (particles_.capacity() < static_cast<size_t>(std::max(maxParticles, 0))) particles_.reserve(static_cast<size_t>(maxParticles));
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() {
  if (!particles_.empty()) ++steps_;
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (particles_.capacity() < static_cast<size_t>(std::max(maxParticles, 0))) particles_.reserve(static_cast<size_t>(maxParticles));
  // Births here need no running emission and start at age 0; those beyond maxParticles are dropped
  // by Spawn.
  for (int i = 0; i < count; ++i) Spawn(0.0f, glm::vec2(0.0f));
  if (count > 0) ++steps_;
}

void ParticleSystem::OnEnable() {
  RegisterDrawable();
  if (playOnAwake) {
    Clear();
    // Play returns early while emitting_ is set, so without this a system disabled in mid-run
    // would carry on with its old run time.
    emitting_ = false;
    Play();
  }
}

void ParticleSystem::OnDisable() { UnregisterDrawable(); }

void ParticleSystem::OnLateUpdate() {
  const Time& time = engine().time();
  Simulate(static_cast<float>(ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime));
}

float ParticleSystem::CurrentSize(const Particle& p) const { return p.size * sizeOverLifetime.Evaluate(p.age / p.lifetime); }

Color ParticleSystem::CurrentColor(const Particle& p) const { return p.color * colorOverLifetime.Evaluate(p.age / p.lifetime); }

void ParticleSystem::Age(Particle& p, float seconds, glm::vec2 gravity) const {
  p.velocity += gravity * seconds;
  // The clamp makes strong drag stop a particle instead of reversing it: drag 4 over 0.5 s would
  // otherwise give a factor of -1.
  if (drag > 0.0f) p.velocity *= std::max(0.0f, 1.0f - drag * seconds);
  p.position += glm::vec3(p.velocity * seconds, 0.0f);
  p.rotation += p.angularVelocity * seconds;
  p.age += seconds;
}

void ParticleSystem::Spawn(float preAge, glm::vec2 gravity) {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Random& random = engine().random();
  Particle p;
  // The floor keeps age / lifetime from dividing by zero.
  p.lifetime = std::max(Draw(random, lifetime), 0.001f);
  const float startSpeed = Draw(random, speed);
  p.size = std::max(Draw(random, size), 0.0f);
  p.rotation = Draw(random, rotation);
  p.angularVelocity = Draw(random, angularVelocity);
  // One random value mixes all channels, so colours lie on the line between the two ends.
  p.color = startColorMax ? glm::mix(startColor, *startColorMax, random.Value()) : startColor;

  glm::vec2 position(0.0f);
  glm::vec2 direction(0.0f, 1.0f);
  switch (shape) {
    case EmitShape::Point: {
      const float a = random.Range(0.0f, glm::two_pi<float>());
      direction = {std::cos(a), std::sin(a)};
      break;
    }
    case EmitShape::Circle: {
      const float a = random.Range(0.0f, glm::two_pi<float>());
      direction = {std::cos(a), std::sin(a)};
      // sqrt spreads births evenly over the disc instead of bunching them at the centre.
      const float r = emitFromEdge ? radius : radius * std::sqrt(random.Value());
      position = direction * r;
      break;
    }
    case EmitShape::Cone: {
      // The angle is the full opening: 90 gives directions up to 45 degrees either side of local
      // up.
      const float half = glm::radians(std::clamp(angle, 0.0f, 360.0f) * 0.5f);
      const float a = random.Range(-half, half);
      direction = {-std::sin(a), std::cos(a)};
      const float x = emitFromEdge ? (random.Value() < 0.5f ? -radius : radius) : random.Range(-radius, radius);
      position = {x, 0.0f};
      break;
    }
  }
  glm::vec2 velocity = direction * startSpeed;
  if (space == ParticleSpace::World) {
    const Transform& t = transform();
    p.position = t.TransformPoint(glm::vec3(position, 0.0f));
    p.velocity = glm::vec2(t.Rotation() * glm::vec3(velocity, 0.0f));
    // World-space particles are drawn without the emitter's matrix, so its turn has to be added at
    // birth.
    p.rotation += t.EulerAngles().z;
  } else {
    p.position = glm::vec3(position, 0.0f);
    p.velocity = velocity;
  }
  if (preAge > 0.0f) {
    // Born and expired within the same step, so it never enters the array.
    if (preAge >= p.lifetime) return;
    Age(p, preAge, gravity);
  }
  particles_.push_back(p);
}

void ParticleSystem::RunEmission(float seconds, glm::vec2 gravity) {
  const double run = std::max(static_cast<double>(duration), kMinimumDuration);
  double remaining = seconds;
  // The end of this step in run time; a particle born at run time b is stepEnd - b old.
  double stepEnd = runTime_ + remaining;
  while (emitting_ && remaining > 0.0) {
    const double begin = runTime_;
    const double end = std::min(begin + remaining, run);
    const bool endsRun = end >= run;
    for (const Burst& b : bursts) {
      const double at = std::max(static_cast<double>(b.time), 0.0);
      // The window is half-open, so a burst on the border of two steps fires once, in the later
      // one. A burst set at or past the run's end fires as the run ends.
      const bool fires = (at >= begin && at < end) || (endsRun && at >= run);
      if (!fires) continue;
      const float age = static_cast<float>(stepEnd - std::min(at, run));
      for (int i = 0; i < b.count; ++i) Spawn(age, gravity);
    }
    if (rateOverTime > 0.0f) {
      // The fraction of a particle left over is carried on. At rate 10 with 0.5 carried, a piece
      // of 0.12 s owes 1.7: one is born 0.05 s in, and 0.7 is carried.
      const double owed = rateCarry_ + rateOverTime * (end - begin);
      const int count = static_cast<int>(std::floor(owed));
      for (int i = 0; i < count; ++i) {
        const double born = begin + (static_cast<double>(i) + 1.0 - rateCarry_) / rateOverTime;
        Spawn(static_cast<float>(std::max(stepEnd - born, 0.0)), gravity);
      }
      rateCarry_ = owed - count;
    }
    remaining -= end - begin;
    runTime_ = end;
    if (endsRun) {
      if (loop) {
        runTime_ = 0.0;
        stepEnd -= run;
      } else {
        emitting_ = false;
      }
    }
  }
}

void ParticleSystem::Simulate(float seconds) {
  // Written as a negated test so that NaN is turned away along with zero and negative steps.
  if (!(seconds > 0.0f)) return;
  glm::vec2 gravity(0.0f);
  if (gravityModifier != 0.0f) {
    gravity = engine().physics().Gravity() * gravityModifier;
    // Gravity pulls world-down whichever way a local-space system is turned.
    if (space == ParticleSpace::Local) gravity = glm::vec2(glm::inverse(transform().Rotation()) * glm::vec3(gravity, 0.0f));
  }
  const bool hadParticles = !particles_.empty();
  // Swap-remove keeps the array dense without shifting; draw order among particles is not kept.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    if (p.age + seconds >= p.lifetime) {
      // The last particle now sits in this slot and has not been aged yet, so i must not advance.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    Age(p, seconds, gravity);
    ++i;
  }
  const size_t before = particles_.size();
  RunEmission(seconds, gravity);
  // hadParticles was read before the removals, so a step in which the last particle dies still
  // counts as a change.
  if (hadParticles || particles_.size() != before) ++steps_;
}

void ParticleSystem::DrawWorld(Renderer& renderer, const glm::mat4& worldToScreen) {
  if (particles_.empty()) return;
  glm::vec2 natural(0.0f);
  if (sprite) natural = renderer.SpriteSize(sprite);
  const bool plain = natural.x <= 0.0f || natural.y <= 0.0f;
  if (sprite && plain && !missingArtLogged_) {
    missingArtLogged_ = true;
    Log::Write("Particle system on '" + gameObject().name + "': sprite '" + sprite.file + "' has no art; drawing plain squares");
  }
  // Local particles follow the emitter through its matrix; world ones were already transformed at
  // birth.
  const glm::mat4 base = space == ParticleSpace::Local ? worldToScreen * transform().LocalToWorld() : worldToScreen;
  // Sprites are drawn over their natural size in SVG units; this maps that width to one unit.
  const float unit = plain ? 1.0f : 1.0f / natural.x;
  DrawParams params;
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    const float s = p.size * sizeOverLifetime.Evaluate(t) * unit;
    params.color = p.color * colorOverLifetime.Evaluate(t);
    if (s <= 0.0f || params.color.a <= 0.0f) continue;
    const float r = glm::radians(p.rotation);
    const float c = std::cos(r) * s;
    const float n = std::sin(r) * s;
    // The matrix is filled column by column: (c, n) is the x axis and (-n, c) the y axis, a
    // counter-clockwise turn scaled by s.
    const glm::mat4 local(c, n, 0.0f, 0.0f, -n, c, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, p.position.x, p.position.y, p.position.z, 1.0f);
    if (plain) renderer.DrawRect(glm::vec2(1.0f), glm::vec2(0.5f), base * local, params);
    else renderer.DrawSprite(sprite, base * local, params);
  }
}

std::uint64_t ParticleSystem::DrawSignature() const {
  // steps_ stands for all particles, which saves hashing each one; the transform's version catches
  // an emitter that moves between steps.
  std::uint64_t h = HashMix(DrawSerial(), steps_);
  h = HashMix(h, transform().Version());
  return HashMix(h, std::hash<std::string>{}(sprite.file));
}

const Transform& ParticleSystem::DrawTransform() const { return transform(); }

const Scene& ParticleSystem::DrawScene() const { return scene(); }

}  // namespace engine
