#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"

namespace engine {

class Engine;

// A recipe for an object tree. Copying it (Scene::Instantiate) makes a root named `name` under
// the given parent and lets `build` configure it (its local transform, components, children).
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

// The one live scene: owns every object; runs the per-component stages for the engine.
//
// Builds happen in two phases: while a build is open (BeginBuild/EndBuild, also around every
// template copy and scene build) objects, components and configured values are made without
// running any handler; when the outermost build closes, creation and enable handlers run in
// build order. Outside a build, AddComponent runs them at once.
class Scene {
 public:
  explicit Scene(Engine& engine) : engine_(engine) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  GameObject& CreateObject(std::string name, GameObject& parent) { return CreateObject(std::move(name), &parent.transform()); }
  GameObject& Instantiate(const Template& recipe, Transform* parent = nullptr);
  GameObject& Instantiate(const Template& recipe, GameObject& parent) { return Instantiate(recipe, &parent.transform()); }
  // Takes effect at the end of the frame; the object stays readable until then.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Keeps a root object (and its tree) alive across scene loads.
  void KeepAcrossLoads(GameObject& root);

  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool Building() const { return buildDepth_ > 0; }

  // Lookup. Find and FindWithTag see active objects only.
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  const std::vector<Transform*>& Roots() const { return roots_; }
  template <class T>
  T* FindComponent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const;
  size_t ObjectCount() const { return objects_.size(); }

  // Frame stages, called by the engine in its fixed order.
  void RunStart();
  void RunPhysicsStep();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroys();
  // Destroys every object that is not kept across loads, at once (scene load).
  void DestroyForLoad();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  void Register(Component& c);
  void Refresh(Component& c);
  void RefreshTree(GameObject& object);
  void UpdateActiveInHierarchy(GameObject& object);
  void DestroyNow(GameObject& object);
  void RemoveRoot(Transform& t);
  template <class F>
  void ForEachStarted(F&& call);

  Engine& engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  // Every live component in creation order; destroyed slots are null until compaction.
  std::vector<Component*> components_;
  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<Component>> pendingBuild_;
  std::vector<Handle<GameObject>> pendingDestroy_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  int buildDepth_ = 0;
  bool needsCompaction_ = false;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
  for (Component* c : components_) {
    if (!c || c->destroyed_) continue;
    if (!includeInactive && !c->gameObject().ActiveInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
  std::vector<T*> out;
  for (Component* c : components_) {
    if (!c || c->destroyed_) continue;
    if (!includeInactive && !c->gameObject().ActiveInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

}  // namespace engine
