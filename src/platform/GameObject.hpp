/*
 * Holds a scene object's data and components, and finds components by C++ type. AddComponent
 * builds a component and passes it to Attach, which stores it and registers it with the scene. The
 * searches cast stored components to the asked type: on this object, down the tree through
 * VisitChildren, or up through the transform's parents. The object owns its components, so the
 * pointers and references handed out are borrowed.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Transform.hpp"

namespace engine {

class Component;
class Scene;

// A scene object: name, tag, layer, active flag, transform and components. Owned by its scene;
// create objects with Scene::CreateObject and remove them with Scene::Destroy.
class GameObject : public Tracked {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // 0..31

  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Handle<GameObject> GetHandle() { return Handle<GameObject>(this); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Immediate: enable/disable handlers run down the hierarchy before this returns (unless the
  // object is being built, in which case they run when the build finishes).
  void SetActive(bool active);
  bool CompareTag(const std::string& t) const { return tag == t; }
  bool IsDestroyRequested() const { return destroyRequested_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Depth-first, this object first, children in order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  // Calls visit(T*) for matching components, parents before children. The visitor must not add
  // components or children to an object being walked, since that can invalidate the loops'
  // iterators.
  template <class T, class F>
  void VisitChildren(bool includeInactive, F&& visit) const;
  Component& Attach(std::unique_ptr<Component> component);

  Scene& scene_;
  Transform transform_;
  // Declared after the transform, so components are destroyed while the transform still exists.
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  // The effective state, cached: SetActive has the scene update it, and downward searches read it.
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool keptAcrossLoads_ = false;
  bool dead_ = false;  // destroyed, memory freed at the end of the frame
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // Taken before the move; it stays valid because moving the unique_ptr leaves the component at
  // the same address.
  T& ref = *component;
  Attach(std::move(component));
  return ref;
}

// The cast also matches base classes and interfaces, so T need not be the exact type; the earliest
// attached match wins, and null means none.
template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T, class F>
void GameObject::VisitChildren(bool includeInactive, F&& visit) const {
  // An inactive object cuts off its whole subtree, so nothing below it is visited.
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      // False skips the rest of this object and its children only; the caller's loop still goes on
      // to the siblings.
      if (!visit(t)) return;
    }
  }
  for (Transform* child : transform_.Children()) {
    child->gameObject().VisitChildren<T>(includeInactive, visit);
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitChildren<T>(includeInactive, [&](T* t) {
    // Later branches are still visited after a match, so the first must be guarded: if children A
    // and B both have a T, A's is kept and B's ignored.
    if (!found) found = t;
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitChildren<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  // Active flags play no part here: a component on an inactive ancestor is found too.
  for (const Transform* t = &transform_; t; t = t->Parent()) {
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  }
  return nullptr;
}

}  // namespace engine
