#pragma once

#include <string>
#include <vector>

#include "platform/Scene.hpp"

// One kind of step of a procedure. There is exactly one record per kind, owned by its procedure
// controller and shared (by pointer) by every client whose list contains it, so `isComplete` set
// for one client is seen by all until the scene is loaded again. Steps are told apart by `name`.
struct Step {
  std::string name;
  // True for a step worked on one zoomed finger or toe, false for the whole hand or foot.
  bool fingerView = false;
  // Tool templates placed by the tool pooler, index i at pool point i; an empty template leaves
  // its pool point empty.
  std::vector<engine::Template> tools;
  // Step panels for the whole hand (foot) and for one finger (toe); either may be empty.
  engine::Template handUITemplate;
  engine::Template fingerUITemplate;
  bool isComplete = false;

  virtual ~Step() = default;
};

struct ManicureStep : Step {};

// Whether `step` is the kind of step `record` is (steps are told apart by name).
inline bool IsStep(const Step* step, const Step& record) { return step && step->name == record.name; }

struct PedicureStep : Step {
  // The step is worked on the front of the foot / on the sole; the flow shows that side.
  bool frontToeView = false;
  bool backToeView = false;
};
