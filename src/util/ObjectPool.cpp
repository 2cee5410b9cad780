/*
 * Reuses objects by name and active flag: Pool scans the list for a free copy and falls back to
 * Create, which preloading uses too. The other ways of asking for a copy end in Pool(recipe). Each
 * method here that changes the list calls Refresh afterwards, so Count() matches it; code that
 * edits the public list directly leaves the count behind until the next such call.
 */
#include "util/ObjectPool.hpp"

#include <algorithm>
#include <string>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"

void ObjectPool::OnCreate() {
  if (autoPreload) PreloadObjects();
}

void ObjectPool::PreloadObjects() {
  list.clear();
  Refresh();
  for (const engine::Template& recipe : templates) {
    for (int i = 0; i < noOfPreloadObjects; ++i) {
      // A template without a recipe would fail on each round, so one log line is enough; the next
      // template still gets its copies.
      if (!Create(recipe)) break;
    }
  }
}

engine::GameObject* ObjectPool::Create(const engine::Template& recipe) {
  if (!recipe) {
    engine::Log::Write("ObjectPool on " + gameObject().name + ": template \"" + recipe.name +
                       "\" has no recipe; nothing to copy");
    return nullptr;
  }
  // The copy is switched off inside its own build, so none of its handlers runs before a user
  // activates it (a pooled sound must not play while it is being preloaded).
  engine::Template inactive{recipe.name, [build = recipe.build](engine::GameObject& root) {
                              build(root);
                              root.SetActive(false);
                            }};
  engine::GameObject& copy = scene().Instantiate(inactive, &transform());
  // Pool compares this name with the recipe's, so a copy renamed later would not be found again.
  copy.name = recipe.name;
  copy.SetActive(false);
  list.emplace_back(&copy);
  Refresh();
  return &copy;
}

engine::GameObject* ObjectPool::Pool(const engine::Template& recipe) {
  // Copies destroyed by someone else can never be handed out again: forget them.
  std::erase_if(list, [](const engine::Handle<engine::GameObject>& h) { return !h || h->IsDestroyRequested(); });
  Refresh();
  for (const auto& h : list) {
    // Needs no null check: the erase above dropped the handles that no longer resolve.
    engine::GameObject* obj = h.Get();
    if (!obj->ActiveSelf() && obj->name == recipe.name) return obj;
  }
  return Create(recipe);
}

engine::GameObject* ObjectPool::Pool(int templateIndex) {
  if (templateIndex < 0 || templateIndex >= static_cast<int>(templates.size())) {
    engine::Log::Write("ObjectPool on " + gameObject().name + ": no template at index " +
                       std::to_string(templateIndex) + " (it has " + std::to_string(templates.size()) + ")");
    return nullptr;
  }
  return Pool(templates[static_cast<size_t>(templateIndex)]);
}

engine::GameObject* ObjectPool::PoolRandomly() {
  return Pool(engine().random().Range(0, static_cast<int>(templates.size())));
}

engine::GameObject* ObjectPool::PoolFirstTemplate() { return Pool(0); }

void ObjectPool::Untrack(engine::GameObject& obj) {
  std::erase_if(list, [&obj](const engine::Handle<engine::GameObject>& h) { return h.GetUnchecked() == &obj; });
  Refresh();
}

void ObjectPool::DestroyObject(engine::GameObject& obj) {
  // Untracked first, so Count() drops at once and not at the next Pool call.
  Untrack(obj);
  scene().Destroy(obj);
}

void ObjectPool::Remove(engine::GameObject& obj) { Untrack(obj); }

void ObjectPool::DestroyObjects() {
  for (const auto& h : list) {
    if (engine::GameObject* obj = h.Get()) scene().Destroy(*obj);
  }
  list.clear();
  Refresh();
}
