/*
 * Passes a component's requests on to its owning object, that object's scene and the engine's
 * routine runner, so each of them except StopRoutine's handle lookup needs owner_ to be set.
 */
#include "platform/Component.hpp"

#include "platform/Engine.hpp"
#include "platform/Scene.hpp"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::SetEnabled(bool enabled) {
  // enabled_ is stored before Refresh, so IsActiveAndEnabled() already gives the new answer there;
  // setting the same value again does nothing.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  owner_->scene().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // A routine cannot run on an inactive object: it would be stopped at once anyway.
  if (!owner_->ActiveInHierarchy() || destroyed_) return RoutineHandle();
  return engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) { engine().routines().Stop(routine); }

void Component::StopAllRoutines() { engine().routines().StopAllOf(*this); }

}  // namespace engine
