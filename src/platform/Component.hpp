#pragma once

#include <memory>
#include <string>

#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

namespace engine {

class Engine;
class GameObject;
class Scene;
class Transform;

// A behaviour attached to a scene object; owned by that object.
//
// Lifecycle, in the order the engine calls it:
//   1. OnCreate()       once, when the object is first active in the hierarchy (after the whole
//                       build or template copy it belongs to has been made and configured)
//   2. OnEnable()       each time the component becomes active and enabled
//   3. OnStart()        once, before its first per-frame call
//   4. OnPhysicsStep()  every fixed physics step (zero, one or several per frame)
//   5. OnUpdate()       every frame
//   6. OnLateUpdate()   every frame, after every OnUpdate() and after tweens and routines
//   7. OnDisable()      each time it stops being active and enabled (also before destruction)
//   8. OnDestroy()      once, when its object is really destroyed (end of frame), if created
// Per-frame calls run only once OnStart() has run, and only while active and enabled.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Timed routines owned by this component. Starting one runs it up to its first wait. All of a
  // component's routines stop when its object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

  // Component lookup, forwarded to the object.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enableCalled_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
  bool destroyed_ = false;
  size_t registryIndex_ = 0;
};

}  // namespace engine

#include "platform/GameObject.hpp"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}
}  // namespace engine
