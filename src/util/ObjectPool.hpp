#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Scene.hpp"

// Keeps ready-made, inactive copies of its templates under its own transform and hands them out,
// so short-lived objects (one-shot sounds) are reused instead of made and destroyed each time.
//
// A copy is free while its own active flag is off and in use while it is on; a user hands a copy
// back by deactivating it. Copies carry exactly their template's name and are matched to
// templates by that name, so two templates with one name share their copies.
class ObjectPool : public engine::Component {
 public:
  // Index 0 is the "first" template.
  std::vector<engine::Template> templates;
  // Copies made of each template when the pool preloads.
  int noOfPreloadObjects = 20;
  // Every copy the pool tracks, in use or free.
  std::vector<engine::Handle<engine::GameObject>> list;
  // Preload at creation.
  bool autoPreload = true;

  const engine::Template* firstTemplate() const { return templates.empty() ? nullptr : &templates.front(); }
  int Count() const { return count; }

  // Starts a new list (copies of the old one stay alive, untracked) and makes
  // `noOfPreloadObjects` copies of every template, in array order.
  void PreloadObjects();
  // The first free copy of `recipe`, or a new one; either way still inactive: the caller places
  // and activates it. Null (and a log line) when the template is empty.
  engine::GameObject* Pool(const engine::Template& recipe);
  // Null (and a log line) for an index outside `templates`.
  engine::GameObject* Pool(int templateIndex);
  engine::GameObject* PoolRandomly();
  engine::GameObject* PoolFirstTemplate();
  // Stops tracking `obj` and destroys it.
  void DestroyObject(engine::GameObject& obj);
  // Stops tracking `obj`; it stays alive and becomes the caller's.
  void Remove(engine::GameObject& obj);
  // Destroys every tracked copy.
  void DestroyObjects();

 protected:
  void OnCreate() override;

 private:
  engine::GameObject* Create(const engine::Template& recipe);
  void Untrack(engine::GameObject& obj);
  void Refresh() { count = static_cast<int>(list.size()); }

  int count = 0;
};
