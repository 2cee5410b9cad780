/*
 * Builds the tools' shared moves as tweens run by the engine of the tool's own scene. Nothing here
 * stops tweens already running on the tool, so a caller that interrupts a move has to kill them
 * first.
 */
#include "manicure/ToolMotion.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Scene.hpp"
#include "platform/Transform.hpp"

namespace ToolMotion {

namespace {
engine::TweenManager& Tweens(engine::Transform& t) { return t.gameObject().scene().engine().tweens(); }
}  // namespace

engine::Tween Arrive(engine::Transform& tool, float seconds, float scale) {
  tool.SetLocalScale(glm::vec3(scale));
  engine::TweenManager& tweens = Tweens(tool);
  engine::Sequence rise = tweens.Sequence();
  // Appended one after the other, because both parts drive local y and the rise must start from
  // the hidden height.
  rise.Append(tweens.MoveLocalY(tool, kHiddenY, 0.0f)).Append(tweens.MoveLocalY(tool, 0.0f, seconds));
  return rise.AsTween();
}

engine::Tween PickUp(engine::Transform& tool, float angleDegrees, float seconds, float scale) {
  engine::TweenManager& tweens = Tweens(tool);
  tweens.Scale(tool, glm::vec3(scale), seconds);
  // Scale and turn last equally long, so the end of the returned turn marks the end of both.
  return tweens.Rotate(tool, ZAngle(angleDegrees), seconds);
}

engine::Tween PutDown(engine::Transform& tool, float seconds, float scale) {
  engine::TweenManager& tweens = Tweens(tool);
  tweens.Scale(tool, glm::vec3(scale), seconds);
  return tweens.Rotate(tool, ZAngle(0.0f), seconds);
}

engine::Tween Sink(engine::Transform& tool, float seconds) { return Tweens(tool).MoveLocalY(tool, kHiddenY, seconds); }

}  // namespace ToolMotion
