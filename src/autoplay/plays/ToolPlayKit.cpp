#include "autoplay/plays/ToolPlayKit.hpp"

#include <limits>

#include "platform/Transform.hpp"

AutoTask WaitForToolAtRest(AutoPlayer&, engine::Handle<engine::GameObject> tool) {
  std::optional<glm::vec2> last;
  int still = 0;
  for (int i = 0; i < 90 && tool && still < 3; ++i) {
    const glm::vec2 now(tool->transform().Position());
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
