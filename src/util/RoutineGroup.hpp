#pragma once

#include <utility>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Routine.hpp"

// Routines a component started that it stops together: the parts of an animation that the next
// animation supersedes (a box's zoom and its veil's fade).
class RoutineGroup {
 public:
  // Keeps `handle` while it runs (finished ones are let go on the way).
  void Add(engine::RoutineHandle handle) {
    std::erase_if(handles_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    if (handle.IsRunning()) handles_.push_back(std::move(handle));
  }
  void StopAll(engine::Component& owner) {
    for (const auto& h : handles_) owner.StopRoutine(h);
    handles_.clear();
  }

 private:
  std::vector<engine::RoutineHandle> handles_;
};
