#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Color.hpp"
#include "platform/GameObject.hpp"
#include "platform/Routine.hpp"
#include "platform/Transform.hpp"

namespace engine {
class Image;
class Label;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

// Builders of timed routines for simple animations. Each call only builds the routine; start it on
// one of your own components (`StartRoutine(Actions::Move(...))`) and, from another routine, wait
// for the handle StartRoutine returns.
//
// Contract shared by every member with a duration:
// - the first step runs when the routine is started and already applies the first frame's share;
// - progress grows linearly with the frame's duration (no easing) and is clamped, so the step in
//   which the time is used up lands exactly on the target; the routine ends one frame later;
// - a duration of 0 lands on the target in the first step; a negative one is treated as 0 and
//   logged, so a routine can never run forever by mistake;
// - a target that is destroyed meanwhile ends the routine quietly.
// Targets are held through weak handles; arguments are copied into the routine.
class Actions {
 public:
  Actions() = delete;

  // Progress grows by the fixed physics step per frame, so the move takes the same number of
  // frames at any frame rate.
  static engine::Routine MoveWithFixedTime(engine::GameObject& obj, glm::vec3 position, float duration);
  // Local position.
  static engine::Routine Move(engine::GameObject& obj, glm::vec3 position, float duration);
  static engine::Routine Move(engine::Transform& t, glm::vec3 position, float duration);

  // Alpha only: red, green and blue keep their start values; ends with exactly `aValue`.
  // The object's sprite renderer is looked up at every step (none: the step changes nothing).
  static engine::Routine FadeTo(engine::GameObject& obj, float aValue, float aTime);
  static engine::Routine FadeTo(engine::SpriteRenderer& sr, float aValue, float aTime);
  static engine::Routine FadeTo(engine::Label& text, float aValue, float duration);
  static engine::Routine FadeTo(engine::TextMesh& text, float aValue, float duration);
  // The start colour of the system: particles emitted from then on; those alive keep theirs.
  static engine::Routine FadeTo(engine::ParticleSystem& obj, float aValue, float aTime);
  static engine::Routine FadeTo(engine::Image& image, float aValue, float duration);

  // Local scale; ends with exactly `scale`.
  static engine::Routine ZoomTo(engine::GameObject& obj, glm::vec3 scale, float duration);

  // From the current value: each step moves from the colour at that moment towards the target,
  // fast at first and slow near the end; the last step sets `targetColor` exactly.
  static engine::Routine ChangeColor(engine::Image& g, engine::Color targetColor, float duration);
  // The same on the object's sprite renderer.
  static engine::Routine ChangeColor(engine::GameObject& obj, engine::Color targetColor, float aTime);

  // One step, not a routine: call it every frame. Turns the object's world rotation towards the
  // rotation that looks along the sum of the two world positions (world forward as up), by the
  // frame's duration × 8. A degenerate direction leaves the rotation as it is.
  static void RotateAgainstTarget(engine::GameObject& obj, engine::GameObject& target);
  // Local rotation towards Euler angles (degrees), from the current value.
  static engine::Routine RotateTo(engine::GameObject& obj, glm::vec3 target, float duration);
  // World rotation from the rotation at the start to `target`.
  static engine::Routine RotateTo(engine::GameObject& obj, glm::quat target, float duration);
  // World rotation from the rotation at the start to that rotation turned by `eulerAngles`
  // (degrees, about the object's own axes). Takes the shorter way, so turns of 180° or more wrap.
  static engine::Routine RotateBy(engine::GameObject& obj, glm::vec3 eulerAngles, float duration);
  // Endless: turns about `axis` (own space) by `speed` degrees per second until its owner stops it.
  static engine::Routine RotateAlways(engine::GameObject& obj, glm::vec3 axis, float speed);

  // Shakes the local position around where it started, within ±magnitude in x and y (z kept):
  // full strength for the first half, dying away over the second, then back exactly at the start.
  static engine::Routine DoShake(engine::GameObject& g, float duration, float magnitude, float shakingSpeed);

  // Local position along an arc from `startPosition` (the argument, not where the object is) to
  // `endPosition`, `jumpHeight` above the straight line at the middle; lands exactly on the end.
  static engine::Routine Jump(engine::Transform& t, glm::vec3 startPosition, glm::vec3 endPosition, float jumpDuration,
                              float jumpHeight);
  static engine::Routine JumpTo(engine::Transform& t, glm::vec3 startPosition, glm::vec3 endPosition,
                                float jumpDuration, float jumpHeight);
};
