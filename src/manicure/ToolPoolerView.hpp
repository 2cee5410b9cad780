#pragma once

#include <vector>

#include "platform/ArtPreparer.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Transform.hpp"

// Puts the current step's tools on screen, tool i at pool point i.
//
// A tool is made as a child of its pool point with the point's own local position plus
// (0, -10, 0); its enable handler (run while it is made) starts its entry tweens, which take
// over its local y from the next tween update. Tools live until the next PoolTools or
// DestroyAllTools. While the game idles, the tools of the step being played and of the one after
// it are prepared (their art rasterised ahead), so pooling them never waits for art.
class ToolPoolerView : public engine::Component, public engine::ArtPreparer {
 public:
  std::vector<engine::Handle<engine::Transform>> poolPoints;

  // Replaces the tools on screen by those of the current step. isSingleFingerMode: the camera
  // has just zoomed onto one finger or toe; a one-finger step shows no tools otherwise. With
  // neither procedure being played it only removes the old tools.
  void PoolTools(bool isSingleFingerMode);
  // Removes the tool at every pool point (at the end of the frame): the point's first active
  // child that is not already on its way out. An inactive tool stays.
  void DestroyAllTools();
  // The tool standing at pool point i now (what DestroyAllTools would remove), or null.
  engine::GameObject* ToolAt(size_t i) const;

  void PrepareArt(engine::RenderSystem& renders) override;
};
