/*
 * Runs timed changes of transforms and colours as coroutines that take one step per frame. The
 * public builders wrap their targets in weak handles, pass durations through CheckedDuration and
 * return one of the routines from the anonymous namespace. Most of those add Share() to a progress
 * value, apply the result, wait for the next frame and end once progress has reached 1; Shake
 * counts seconds instead and RotateForever has no end of its own. After a wait the handle is
 * tested again before the target is touched, since the target can be destroyed while the routine
 * is suspended.
 */
#include "util/Actions.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <glm/gtc/constants.hpp>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/TextMesh.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "util/Noise.hpp"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Transform;

// A negative duration would keep the progress from ever reaching 1; land at once instead.
float CheckedDuration(float duration, const char* action) {
  // NaN fails this comparison as well, so it is logged and becomes 0 like a negative value.
  if (duration >= 0.0f) return duration;
  engine::Log::Write(std::string("Actions.") + action + ": negative duration " + std::to_string(duration) +
                     " treated as 0");
  return 0.0f;
}

// Without a current engine the frame counts as 0 seconds, so a routine with a positive duration
// makes no progress.
double FrameSeconds(bool fixedStep) {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return 0.0;
  return fixedStep ? e->time().fixedDeltaTime : e->time().DeltaTime();
}

// This frame's share of the progress towards 1.
float Share(float duration, bool fixedStep = false) {
  // Infinity pushes the progress past 1 in the first step, and it avoids 0 / 0, which would be
  // NaN, when the frame time is 0 too. With a duration of 0.25 s and frames of 0.1 s the progress
  // runs 0.4, 0.8, 1.2, so the third step lands on the target.
  if (duration <= 0.0f) return std::numeric_limits<float>::infinity();
  return static_cast<float>(FrameSeconds(fixedStep) / duration);
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// The common rule for every value that interpolates from a start recorded on the first step to a
// target derived from it. Values travel as vec4 (positions and scales leave w at 0).
engine::Routine Interpolate(Handle<engine::Tracked> target, std::function<glm::vec4()> get,
                            std::function<void(glm::vec4)> set, std::function<glm::vec4(glm::vec4)> targetOf,
                            float duration, bool fixedStep) {
  // The target may already be gone when the routine is started, and get() dereferences it without
  // a test.
  if (!target) co_return;
  // Read here and not in the builder, so the change begins from the value at the first step even
  // if the routine was built earlier.
  const glm::vec4 start = get();
  const glm::vec4 end = targetOf(start);
  float t = 0.0f;
  for (;;) {
    t += Share(duration, fixedStep);
    if (!target) co_return;
    set(t >= 1.0f ? end : glm::mix(start, end, Clamp01(t)));
    co_await engine::NextFrame{};
    if (t >= 1.0f) co_return;
  }
}

// The lambdas dereference `tr` unchecked; they rely on Interpolate testing the same handle before
// it calls them.
engine::Routine MoveLocal(Handle<Transform> tr, glm::vec3 position, float duration, bool fixedStep) {
  return Interpolate(
      tr, [tr] { return glm::vec4(tr->LocalPosition(), 0.0f); },
      [tr](glm::vec4 v) { tr->SetLocalPosition(glm::vec3(v)); }, [position](glm::vec4) { return glm::vec4(position, 0.0f); },
      duration, fixedStep);
}

// The whole colour `member` of `g`, from its start to the same colour with alpha `aValue`.
template <class G>
engine::Routine FadeGraphic(Handle<G> g, float aValue, float duration, engine::Color G::*member = &G::color) {
  // Each step writes the whole colour, with red, green and blue from the recorded start, so a
  // change made to them elsewhere during the fade is overwritten.
  return Interpolate(
      g, [g, member] { return (*g).*member; }, [g, member](glm::vec4 c) { (*g).*member = c; },
      [aValue](glm::vec4 start) { return glm::vec4(glm::vec3(start), aValue); }, duration, false);
}

// From the colour at each moment; `colorOf` finds the colour to change (null: skip the step).
engine::Routine ChangeColorRoutine(Handle<engine::Tracked> target, std::function<engine::Color*()> colorOf,
                                   engine::Color targetColor, float duration) {
  float t = 0.0f;
  for (;;) {
    t += Share(duration);
    if (!target) co_return;
    // Mixing from the current colour with a growing share compounds. With steps of 0.25, a channel
    // going from 0 to 1 passes 0.25, 0.625 and 0.906 before it is set to 1. The handle test above
    // must come first, because `colorOf` may dereference the target.
    if (engine::Color* c = colorOf()) *c = t >= 1.0f ? targetColor : glm::mix(*c, targetColor, Clamp01(t));
    co_await engine::NextFrame{};
    if (t >= 1.0f) co_return;
  }
}

// The alpha of the sprite renderer of `obj`, looked up at every step.
engine::Routine FadeObjectSprite(Handle<GameObject> obj, float aValue, float duration) {
  float t = 0.0f;
  bool started = false;
  float startAlpha = 0.0f;
  for (;;) {
    t += Share(duration);
    if (!obj) co_return;
    if (auto* sr = obj->GetComponent<engine::SpriteRenderer>()) {
      // The start alpha is taken in the first step that finds a renderer, while progress counts
      // from the routine's start. If the renderer turns up at progress 0.5, a fade from 1 to 0
      // begins at 0.5.
      if (!started) {
        started = true;
        startAlpha = sr->color.a;
      }
      // Only alpha is written, so other code may change red, green and blue during the fade.
      sr->color.a = t >= 1.0f ? aValue : startAlpha + (aValue - startAlpha) * Clamp01(t);
    }
    co_await engine::NextFrame{};
    if (t >= 1.0f) co_return;
  }
}

engine::Routine RotateLocalTo(Handle<Transform> tr, glm::quat target, float duration) {
  float t = 0.0f;
  for (;;) {
    t += Share(duration);
    if (!tr) co_return;
    // Starts from the current rotation at each step, so the turn is quick at first and slows down:
    // 90° in steps of 0.25 passes about 22.5°, 56° and 82°. Setting `target` itself in the last
    // step removes what is left.
    tr->SetLocalRotation(t >= 1.0f ? target : glm::slerp(tr->LocalRotation(), target, Clamp01(t)));
    co_await engine::NextFrame{};
    if (t >= 1.0f) co_return;
  }
}

// `turn` false: `target` is the world rotation to reach; true: it is a turn applied to the start.
engine::Routine RotateWorld(Handle<Transform> tr, glm::quat target, bool turn, float duration) {
  if (!tr) co_return;
  const glm::quat start = tr->Rotation();
  // Multiplying on the right applies the turn in the object's own axes; `target * start` would
  // turn it about the world axes.
  const glm::quat end = turn ? start * target : target;
  float t = 0.0f;
  for (;;) {
    t += Share(duration);
    if (!tr) co_return;
    tr->SetRotation(t >= 1.0f ? end : glm::slerp(start, end, Clamp01(t)));
    co_await engine::NextFrame{};
    if (t >= 1.0f) co_return;
  }
}

engine::Routine RotateForever(Handle<Transform> tr, glm::vec3 axis, float speed) {
  // Normalizing a zero vector would give NaN and spoil the rotation for good, as each step builds
  // on the previous one.
  if (glm::length(axis) <= 1e-6f) {
    engine::Log::Write("Actions.RotateAlways: zero axis, nothing to turn about");
    co_return;
  }
  const glm::vec3 unit = glm::normalize(axis);
  for (;;) {
    if (!tr) co_return;
    // Speed times frame time: 90 degrees per second and a frame of 0.02 s give 1.8 degrees.
    const float degrees = speed * static_cast<float>(FrameSeconds(false));
    tr->SetLocalRotation(tr->LocalRotation() * glm::angleAxis(glm::radians(degrees), unit));
    co_await engine::NextFrame{};
  }
}

engine::Routine Shake(Handle<Transform> tr, float duration, float magnitude, float shakingSpeed) {
  if (!tr) co_return;
  const glm::vec3 origin = tr->LocalPosition();
  engine::Engine* e = engine::Engine::Current();
  // A random place in the noise, so that two shakes with the same arguments move differently.
  const float randomStart = e ? e->random().Range(-1000.0f, 1000.0f) : 0.0f;
  float elapsed = 0.0f;
  // A duration of 0 skips the loop, so the division by `duration` below never meets a zero.
  while (elapsed < duration) {
    elapsed += static_cast<float>(FrameSeconds(false));
    const float p = elapsed / duration;
    // Stays at 1 until half the time has passed, then falls evenly: p = 0.75 gives 0.5, and p = 1
    // or more gives 0.
    const float damping = 1.0f - Clamp01(2.0f * p - 1.0f);
    // `shakingSpeed` is the distance travelled through the noise over the whole shake, not per
    // second; the same value over a longer duration shakes more slowly.
    const double x = randomStart + p * shakingSpeed;
    // 2n - 1 takes a noise value of 0 to -1, 0.5 to 0 and 1 to 1. The two offsets read the noise
    // along different axes, so x and y do not move in step.
    const float dx = (2.0f * Noise::GetNoise(x, 0.0, 0.0) - 1.0f) * magnitude * damping;
    const float dy = (2.0f * Noise::GetNoise(0.0, x, 0.0) - 1.0f) * magnitude * damping;
    if (!tr) co_return;
    // Around the start, so an object that does not sit at its parent's origin shakes in place.
    tr->SetLocalPosition(glm::vec3(origin.x + dx, origin.y + dy, origin.z));
    co_await engine::NextFrame{};
  }
  if (!tr) co_return;
  tr->SetLocalPosition(origin);
  co_await engine::NextFrame{};
}

engine::Routine JumpRoutine(Handle<Transform> tr, glm::vec3 startPosition, glm::vec3 endPosition, float jumpDuration,
                            float jumpHeight) {
  float dt = 0.0f;
  for (;;) {
    dt += Share(jumpDuration);
    if (!tr) co_return;
    glm::vec3 lift(0.0f);
    // Half a sine wave: 0.707 of the height at progress 0.25 and the full height at 0.5. At the
    // end the lift stays zero instead of using sin(pi), which is not exactly 0 in floating point
    // and would miss the end position slightly.
    if (dt < 1.0f) lift = glm::vec3(0.0f, std::max(0.0f, std::sin(dt * glm::pi<float>())), 0.0f);
    tr->SetLocalPosition(glm::mix(startPosition, endPosition, Clamp01(dt)) + lift * jumpHeight);
    co_await engine::NextFrame{};
    if (dt >= 1.0f) co_return;
  }
}

Handle<Transform> TransformOf(GameObject& obj) { return Handle<Transform>(&obj.transform()); }

}  // namespace

engine::Routine Actions::MoveWithFixedTime(GameObject& obj, glm::vec3 position, float duration) {
  return MoveLocal(TransformOf(obj), position, CheckedDuration(duration, "MoveWithFixedTime"), true);
}

engine::Routine Actions::Move(GameObject& obj, glm::vec3 position, float duration) {
  return MoveLocal(TransformOf(obj), position, CheckedDuration(duration, "Move"), false);
}

engine::Routine Actions::Move(Transform& t, glm::vec3 position, float duration) {
  return MoveLocal(Handle<Transform>(&t), position, CheckedDuration(duration, "Move"), false);
}

engine::Routine Actions::FadeTo(GameObject& obj, float aValue, float aTime) {
  return FadeObjectSprite(Handle<GameObject>(&obj), aValue, CheckedDuration(aTime, "FadeTo"));
}

engine::Routine Actions::FadeTo(engine::SpriteRenderer& sr, float aValue, float aTime) {
  return FadeGraphic(Handle<engine::SpriteRenderer>(&sr), aValue, CheckedDuration(aTime, "FadeTo"));
}

engine::Routine Actions::FadeTo(engine::TextMesh& text, float aValue, float duration) {
  return FadeGraphic(Handle<engine::TextMesh>(&text), aValue, CheckedDuration(duration, "FadeTo"));
}

engine::Routine Actions::FadeTo(engine::ParticleSystem& obj, float aValue, float aTime) {
  return FadeGraphic(Handle<engine::ParticleSystem>(&obj), aValue, CheckedDuration(aTime, "FadeTo"),
                     &engine::ParticleSystem::startColor);
}

engine::Routine Actions::FadeTo(engine::Image& image, float aValue, float duration) {
  return FadeGraphic(Handle<engine::Image>(&image), aValue, CheckedDuration(duration, "FadeTo"));
}

engine::Routine Actions::FadeTo(engine::Label& text, float aValue, float duration) {
  return FadeGraphic(Handle<engine::Label>(&text), aValue, CheckedDuration(duration, "FadeTo"));
}

engine::Routine Actions::ZoomTo(GameObject& obj, glm::vec3 scale, float duration) {
  Handle<Transform> tr = TransformOf(obj);
  return Interpolate(
      tr, [tr] { return glm::vec4(tr->LocalScale(), 0.0f); }, [tr](glm::vec4 v) { tr->SetLocalScale(glm::vec3(v)); },
      [scale](glm::vec4) { return glm::vec4(scale, 0.0f); }, CheckedDuration(duration, "ZoomTo"), false);
}

engine::Routine Actions::ChangeColor(engine::Image& g, engine::Color targetColor, float duration) {
  Handle<engine::Image> image(&g);
  return ChangeColorRoutine(
      image, [image]() -> engine::Color* { return &image->color; }, targetColor,
      CheckedDuration(duration, "ChangeColor"));
}

engine::Routine Actions::ChangeColor(GameObject& obj, engine::Color targetColor, float aTime) {
  Handle<GameObject> object(&obj);
  return ChangeColorRoutine(
      object,
      [object]() -> engine::Color* {
        // A null result skips only the colour change; the time keeps running, and a renderer added
        // later is picked up at the next step.
        auto* sr = object->GetComponent<engine::SpriteRenderer>();
        return sr ? &sr->color : nullptr;
      },
      targetColor, CheckedDuration(aTime, "ChangeColor"));
}

void Actions::RotateAgainstTarget(GameObject& obj, GameObject& target) {
  const glm::vec3 forward = obj.transform().Position() + target.transform().Position();
  const glm::vec3 up(0.0f, 0.0f, 1.0f);
  // Too short to normalize: the division would give NaN.
  if (glm::length(forward) <= 1e-6f) return;
  const glm::vec3 z = glm::normalize(forward);
  const glm::vec3 side = glm::cross(up, z);
  if (glm::length(side) <= 1e-6f) return;  // looking along "up": no unique rotation
  // Cross products give three perpendicular unit axes for the matrix. With z = (1, 0, 0), x
  // becomes (0, 1, 0) and y becomes (0, 0, 1), which is `up`.
  const glm::vec3 x = glm::normalize(side);
  const glm::vec3 y = glm::cross(z, x);
  const glm::quat look = glm::quat_cast(glm::mat3(x, y, z));
  // A frame of 0.02 s covers 0.16 of the remaining turn. From 0.125 s upwards the clamp stops it
  // at the full turn, so a long frame cannot overshoot.
  const float step = Clamp01(static_cast<float>(FrameSeconds(false)) * 8.0f);
  obj.transform().SetRotation(glm::slerp(obj.transform().Rotation(), look, step));
}

engine::Routine Actions::RotateTo(GameObject& obj, glm::vec3 target, float duration) {
  return RotateLocalTo(TransformOf(obj), Transform::EulerToQuat(target), CheckedDuration(duration, "RotateTo"));
}

// Unlike the Euler overload, this one interpolates from a recorded start, so it turns at an even
// speed.
engine::Routine Actions::RotateTo(GameObject& obj, glm::quat target, float duration) {
  return RotateWorld(TransformOf(obj), target, false, CheckedDuration(duration, "RotateTo"));
}

engine::Routine Actions::RotateBy(GameObject& obj, glm::vec3 eulerAngles, float duration) {
  return RotateWorld(TransformOf(obj), Transform::EulerToQuat(eulerAngles), true, CheckedDuration(duration, "RotateBy"));
}

// There is no duration to check here; a negative speed turns the other way.
engine::Routine Actions::RotateAlways(GameObject& obj, glm::vec3 axis, float speed) {
  return RotateForever(TransformOf(obj), axis, speed);
}

engine::Routine Actions::DoShake(GameObject& g, float duration, float magnitude, float shakingSpeed) {
  return Shake(TransformOf(g), CheckedDuration(duration, "DoShake"), magnitude, shakingSpeed);
}

engine::Routine Actions::Jump(Transform& t, glm::vec3 startPosition, glm::vec3 endPosition, float jumpDuration,
                              float jumpHeight) {
  return JumpRoutine(Handle<Transform>(&t), startPosition, endPosition, CheckedDuration(jumpDuration, "Jump"),
                     jumpHeight);
}

// Same motion as Jump; a negative duration is therefore logged under the name "Jump".
engine::Routine Actions::JumpTo(Transform& t, glm::vec3 startPosition, glm::vec3 endPosition, float jumpDuration,
                                float jumpHeight) {
  return Jump(t, startPosition, endPosition, jumpDuration, jumpHeight);
}
