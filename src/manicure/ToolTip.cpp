/*
 * Finds what a tool's working point touches and gives the scaled length of a drag step.
 */
#include "manicure/ToolTip.hpp"

#include <glm/glm.hpp>

#include "core/GlobalData.hpp"
#include "platform/Engine.hpp"
#include "platform/Transform.hpp"
#include "platform/WorldPick.hpp"

engine::Collider2D* UnderToolTip(engine::Engine& engine, const engine::Transform* point) {
  if (!point) return nullptr;
  // The inverted mask keeps every layer bit except that of the tools layer.
  return engine::PickWorldPoint(engine, glm::vec2(point->Position()), ~(1 << LAYERS::TOOLS_LAYER));
}

float DragStepSeconds(engine::Engine& engine) {
  const engine::Time& t = engine.time();
  // With a fixed step of 0.02 and a time scale of 0.5, this gives 0.01.
  return static_cast<float>(t.fixedDeltaTime * t.timeScale);
}
