#pragma once

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/SpriteRenderer.hpp"

// Draws its object's sprite in the skin tone `source` is drawn in: the forearm below the hand
// takes the tone the controllers give the hand.
class MatchSkinTone : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> source;

 protected:
  void OnLateUpdate() override;
};
