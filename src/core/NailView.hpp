#pragma once

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/SpriteRenderer.hpp"

// The finished nail of a finger or toe (and of the final result). Its object also carries a
// sprite mask with the nail's shape and, on the hand, a polygon collider.
class NailView : public engine::Component {
 public:
  // Parent of the brush's paint stamps.
  engine::Handle<engine::GameObject> brushSpawner;
  // Its sprite renderer shows the flat paint colour.
  engine::Handle<engine::GameObject> nailColor;
  // Its sprite renderer is the gloss: alpha 0 unpainted, 0.8 painted.
  engine::Handle<engine::GameObject> overlay;
  engine::Handle<engine::SpriteRenderer> nailPattern;

  engine::SpriteRenderer* NailColorSprite() const;
  engine::SpriteRenderer* OverlaySprite() const;
};
