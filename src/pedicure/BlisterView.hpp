#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/SpriteRenderer.hpp"

// One blister on the sole. Its object has the tag "Blister", a circle collider and a sprite
// renderer.
class BlisterView : public engine::Component {
 public:
  // Marker over the blister; its animator has the trigger "Exit".
  engine::Handle<engine::GameObject> indicator;
  engine::Handle<engine::GameObject> particleEffect;
  // The pink mark left on the skin.
  engine::Handle<engine::SpriteRenderer> pinkSpot;
};
