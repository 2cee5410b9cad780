#include "platform/Scene.hpp"

#include <algorithm>

#include "platform/Engine.hpp"

namespace engine {

Scene::~Scene() {
  // Tear down without handlers: the engine is going away and nothing may run any more.
  for (auto& o : objects_) {
    for (auto& c : o->components_) c->destroyed_ = true;
  }
  objects_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  if (parent) {
    object.transform_.parent_ = parent;
    parent->children_.push_back(&object.transform_);
    object.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  } else {
    roots_.push_back(&object.transform_);
  }
  return object;
}

GameObject& Scene::Instantiate(const Template& recipe, Transform* parent) {
  BeginBuild();
  GameObject& root = CreateObject(recipe.name, parent);
  if (recipe.build) recipe.build(root);
  root.name = recipe.name;
  EndBuild();
  return root;
}

void Scene::Register(Component& c) {
  c.registryIndex_ = components_.size();
  components_.push_back(&c);
  unstarted_.emplace_back(&c);
  if (Building()) {
    pendingBuild_.emplace_back(&c);
  } else {
    Refresh(c);
  }
}

void Scene::EndBuild() {
  if (--buildDepth_ > 0) return;
  // Handlers may open builds of their own (a template copied in OnCreate): those run their own
  // handlers when they close, so take the list as it stands.
  std::vector<Handle<Component>> pending;
  pending.swap(pendingBuild_);
  for (auto& h : pending) {
    if (Component* c = h.Get()) Refresh(*c);
  }
}

// Brings one component's handler state in line with its flags: creation once when first active,
// then enable or disable.
void Scene::Refresh(Component& c) {
  if (c.destroyed_) return;
  GameObject& object = c.gameObject();
  if (Building()) {
    pendingBuild_.emplace_back(&c);
    return;
  }
  if (object.activeInHierarchy_ && !c.created_) {
    c.created_ = true;
    c.OnCreate();
  }
  if (c.destroyed_ || !c.created_) return;
  const bool shouldBeEnabled = object.activeInHierarchy_ && c.enabled_ && !c.destroyed_;
  if (shouldBeEnabled && !c.enableCalled_) {
    c.enableCalled_ = true;
    c.OnEnable();
  } else if (!shouldBeEnabled && c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
}

void Scene::UpdateActiveInHierarchy(GameObject& object) {
  Transform* parent = object.transform_.parent_;
  const bool now = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = now;
  if (!now) {
    // A routine stops when its owner's object is deactivated, even if it is reactivated soon.
    for (auto& c : object.components_) engine_.routines().StopAllOf(*c);
  }
  for (Transform* child : object.transform_.children_) UpdateActiveInHierarchy(child->gameObject());
}

void Scene::RefreshTree(GameObject& object) {
  // Handlers may change the hierarchy; walk over handles.
  std::vector<Handle<Component>> comps;
  for (auto& c : object.components_) comps.emplace_back(c.get());
  std::vector<Handle<GameObject>> children;
  for (Transform* child : object.transform_.children_) children.emplace_back(&child->gameObject());
  for (auto& h : comps) {
    if (Component* c = h.Get()) Refresh(*c);
  }
  for (auto& h : children) {
    if (GameObject* child = h.Get()) RefreshTree(*child);
  }
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  pendingDestroy_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroyed_) return;
  // A component alone is removed at the end of the frame as well; mark it so it gets no calls.
  component.destroyed_ = true;
  if (component.enableCalled_) {
    component.enableCalled_ = false;
    component.OnDisable();
  }
  engine_.routines().StopAllOf(component);
  if (component.created_) component.OnDestroy();
  components_[component.registryIndex_] = nullptr;
  needsCompaction_ = true;
  GameObject& owner = component.gameObject();
  auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                         [&](const auto& p) { return p.get() == &component; });
  if (it != owner.components_.end()) {
    // Keep the memory until the end of the frame: handles and running loops may still hold it.
    deadComponents_.push_back(std::move(*it));
    owner.components_.erase(it);
  }
}

void Scene::KeepAcrossLoads(GameObject& root) {
  if (root.transform_.parent_) root.transform_.SetParent(nullptr, true);
  root.keptAcrossLoads_ = true;
}

GameObject* Scene::Find(const std::string& name) const {
  for (const auto& o : objects_) {
    if (o->activeInHierarchy_ && !o->destroyRequested_ && o->name == name) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  for (const auto& o : objects_) {
    if (o->activeInHierarchy_ && !o->destroyRequested_ && o->tag == tag) return o.get();
  }
  return nullptr;
}

void Scene::RunStart() {
  std::vector<Handle<Component>> waiting;
  waiting.swap(unstarted_);
  for (auto& h : waiting) {
    Component* c = h.Get();
    if (!c || c->destroyed_ || c->started_) continue;
    if (c->created_ && c->IsActiveAndEnabled()) {
      c->started_ = true;
      c->OnStart();
    } else {
      unstarted_.push_back(h);
    }
  }
}

template <class F>
void Scene::ForEachStarted(F&& call) {
  // Components added during the pass join it (index loop); they only run once started.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->enableCalled_ && !c->destroyed_) call(*c);
  }
}

void Scene::RunPhysicsStep() {
  ForEachStarted([](Component& c) { c.OnPhysicsStep(); });
}
void Scene::RunUpdate() {
  ForEachStarted([](Component& c) { c.OnUpdate(); });
}
void Scene::RunLateUpdate() {
  ForEachStarted([](Component& c) { c.OnLateUpdate(); });
}

void Scene::RemoveRoot(Transform& t) {
  auto it = std::find(roots_.begin(), roots_.end(), &t);
  if (it != roots_.end()) roots_.erase(it);
}

void Scene::DestroyNow(GameObject& object) {
  // Disable handlers first (children after parents), then destruction handlers, then free.
  for (auto& c : object.components_) {
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      c->OnDisable();
    }
  }
  std::vector<Handle<GameObject>> children;
  for (Transform* child : object.transform_.children_) children.emplace_back(&child->gameObject());
  for (auto& h : children) {
    if (GameObject* child = h.Get()) DestroyNow(*child);
  }
  for (auto& c : object.components_) {
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    engine_.routines().StopAllOf(*c);
    if (c->created_) c->OnDestroy();
    components_[c->registryIndex_] = nullptr;
    c->MarkDead();
  }
  needsCompaction_ = true;
  object.transform_.DetachFromParent();
  RemoveRoot(object.transform_);
  object.destroyRequested_ = true;
  object.dead_ = true;
  object.transform_.MarkDead();
  object.MarkDead();
}

void Scene::FlushDestroys() {
  while (!pendingDestroy_.empty()) {
    std::vector<Handle<GameObject>> batch;
    batch.swap(pendingDestroy_);
    for (auto& h : batch) {
      if (GameObject* o = h.Get(); o && !o->dead_) DestroyNow(*o);
    }
  }
  deadComponents_.clear();
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->dead_; });
  std::erase(components_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
}

void Scene::DestroyForLoad() {
  std::vector<Handle<GameObject>> roots;
  for (Transform* t : roots_) {
    if (!t->gameObject().keptAcrossLoads_) roots.emplace_back(&t->gameObject());
  }
  for (auto& h : roots) {
    if (GameObject* o = h.Get(); o && !o->dead_) DestroyNow(*o);
  }
  FlushDestroys();
}

}  // namespace engine
