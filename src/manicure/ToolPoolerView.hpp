#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Transform.hpp"

// Puts the current step's tools on screen, tool i at pool point i.
class ToolPoolerView : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Transform>> poolPoints;

  // Replaces the tools on screen by those of the current step. isSingleFingerMode: the camera
  // has just zoomed onto one finger or toe; a one-finger step shows no tools otherwise.
  void PoolTools(bool isSingleFingerMode);
  // Removes the tool at every pool point (at the end of the frame).
  void DestroyAllTools();
};
