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

  // Pops the blister: particles, no collider any more (it cannot count twice), the blister
  // fading out in 0.5 s and its pink mark in 5 s.
  void RemoveBlister();
  // Lets the mark go too: the blister's object goes once the mark has faded (2 s).
  void RemovePinkSpot();
  bool Removed() const { return blisterRemoved; }

 protected:
  void OnEnable() override;

 private:
  void ExitIndicator();
  bool blisterRemoved = false;
};
