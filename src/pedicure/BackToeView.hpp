#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/SpriteRenderer.hpp"

class BlisterView;

// The sole of the foot with its calluses and blisters.
class BackToeView : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> backToeSprite;
  std::vector<engine::Handle<engine::GameObject>> calluses;
  std::vector<engine::Handle<BlisterView>> blisterViews;

  // Shows the blisters' indicators while the blister step waits.
  void UpdateBackToe();
};
