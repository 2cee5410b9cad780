/*
 * Keeps an object's active flag and component list, and leaves propagation and registration to its
 * scene.
 */
#include "platform/GameObject.hpp"

#include "platform/Component.hpp"
#include "platform/Scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const bool before = activeInHierarchy_;
  scene_.UpdateActiveInHierarchy(*this);
  // The own flag can change without the effective state, as under an inactive parent; the tree
  // then needs no refresh.
  if (before != activeInHierarchy_) scene_.RefreshTree(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  // Comes last, so the scene receives a component that already has its owner and its place in the
  // list.
  scene_.Register(c);
  return c;
}

}  // namespace engine
