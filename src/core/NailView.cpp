/*
 * Finds the sprite renderers on the paint and gloss objects, giving null for unset objects.
 */
#include "core/NailView.hpp"

engine::SpriteRenderer* NailView::NailColorSprite() const {
  return nailColor ? nailColor->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::SpriteRenderer* NailView::OverlaySprite() const {
  return overlay ? overlay->GetComponent<engine::SpriteRenderer>() : nullptr;
}
