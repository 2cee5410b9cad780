/*
 * Waits and lookups that the tool plays combine. The two waits sample a position once a frame and
 * end after three still readings in a row or when their frame limit runs out. The lookups build on
 * each other: TouchableBelow keeps what TouchPoint accepts, TouchPoint starts from LivePosition,
 * and FingerInView hands its candidates to NearestTo.
 */
#include "autoplay/plays/ToolPlayKit.hpp"

#include <limits>

#include "platform/Camera.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Transform.hpp"

AutoTask WaitForToolAtRest(AutoPlayer&, engine::Handle<engine::GameObject> tool) {
  std::optional<glm::vec2> last;
  int still = 0;
  for (int i = 0; i < 90 && tool && still < 3; ++i) {
    const glm::vec2 now(tool->transform().Position());
    // The first reading has nothing to compare with, and a move resets the count: heights 1.0,
    // 1.2, 1.2, 1.2, 1.2 count 0, 0, 1, 2, 3.
    still = last && glm::length(now - *last) < 1e-3f ? still + 1 : 0;
    last = now;
    co_await NextFrame{};
  }
}

engine::GameObject* NearestTo(const std::vector<engine::GameObject*>& candidates, glm::vec2 world) {
  engine::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (engine::GameObject* o : candidates) {
    const float d = glm::length(glm::vec2(o->transform().Position()) - world);
    // Strictly less, so the earlier of two equally near candidates wins; an empty list leaves
    // null.
    if (d < bestDistance) {
      bestDistance = d;
      best = o;
    }
  }
  return best;
}

std::optional<glm::vec2> LivePosition(const engine::Handle<engine::GameObject>& object) {
  if (!object || object->IsDestroyRequested() || !object->ActiveInHierarchy()) return std::nullopt;
  return glm::vec2(object->transform().Position());
}

std::optional<glm::vec2> TouchPoint(const engine::Handle<engine::GameObject>& object) {
  if (!LivePosition(object)) return std::nullopt;
  const engine::Collider2D* collider = object->GetComponent<engine::Collider2D>();
  if (!collider || !collider->Enabled()) return std::nullopt;
  // The offset is in the object's own space, so it goes through the transform to follow its
  // rotation and scale.
  return glm::vec2(object->transform().TransformPoint(glm::vec3(collider->offset, 0.0f)));
}

engine::GameObject* FingerInView(AutoPlayer& player) {
  const engine::Camera* cam = player.Camera();
  if (!cam) return nullptr;
  return NearestTo(player.WithTag("Finger"), glm::vec2(cam->transform().Position()));
}

std::vector<engine::GameObject*> TouchableBelow(engine::GameObject& root, const std::string& tag) {
  std::vector<engine::GameObject*> out;
  std::vector<engine::Transform*> stack{&root.transform()};
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    engine::GameObject& o = t->gameObject();
    // Skipping here drops the whole subtree, so children of an inactive object are not visited.
    if (!o.ActiveSelf() || o.IsDestroyRequested()) continue;
    if (o.CompareTag(tag) && TouchPoint(engine::Handle<engine::GameObject>(&o))) out.push_back(&o);
    for (engine::Transform* child : t->Children()) stack.push_back(child);
  }
  return out;
}

AutoTask WaitForCameraAtRest(AutoPlayer& player, int maxFrames) {
  std::optional<glm::vec3> last;
  int still = 0;
  for (int i = 0; i < maxFrames && still < 3; ++i) {
    const engine::Camera* cam = player.Camera();
    if (!cam) co_return;
    const glm::vec3 now = cam->transform().Position();
    still = last && glm::length(now - *last) < 1e-4f ? still + 1 : 0;
    last = now;
    co_await NextFrame{};
  }
}
