/*
 * Runs one zoom step for a box, or a plain wait of equal length when the box no longer exists.
 */
#include "ui/BoxZoom.hpp"

#include "util/Actions.hpp"

namespace {

engine::Routine Pause(float seconds) { co_await engine::WaitSeconds{seconds}; }

}  // namespace

engine::RoutineHandle BoxZoom::Step(engine::Component& owner, engine::Handle<engine::GameObject> box, glm::vec3 scale) {
  if (engine::GameObject* o = box.Get()) return owner.StartRoutine(Actions::ZoomTo(*o, scale, kStepSeconds));
  return owner.StartRoutine(Pause(kStepSeconds));
}
