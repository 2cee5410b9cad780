#pragma once

#include <string>

#include "platform/Component.hpp"
#include "platform/Engine.hpp"
#include "platform/Handle.hpp"
#include "platform/Log.hpp"
#include "util/TypeName.hpp"

// Base for components of which the scene is expected to hold one, found on first use:
// `class Shop : public Singleton<Shop> {...}; Shop::Instance()`.
// The found component is kept; once it is destroyed (a scene load), the next read searches again.
template <class T>
class Singleton : public engine::Component {
 public:
  // The active component of type T in the loaded scene, or null with a log line naming the type.
  static T* Instance() {
    if (!instance) {
      engine::Engine* e = engine::Engine::Current();
      T* found = e ? e->scene().template FindComponent<T>() : nullptr;
      instance = engine::Handle<T>(found);
      if (!instance) {
        engine::Log::Write("An instance of " + TypeName<T>() + " is needed in the scene, but there is none.");
      }
    }
    return instance.Get();
  }

 private:
  static inline engine::Handle<T> instance;
};
