#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"

// The score of the current game.
class ScoreManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<ScoreManager> Instance;
  // The current game's score, read directly by the other parts.
  static inline double score = 0.0;

 protected:
  void OnCreate() override { Instance.Offer(this); }
};
