/*
 * Late in each update, copies only the sprite variant, leaving the object's other sprite fields
 * alone.
 */
#include "layout/MatchSkinTone.hpp"

void MatchSkinTone::OnLateUpdate() {
  engine::SpriteRenderer* own = GetComponent<engine::SpriteRenderer>();
  const engine::SpriteRenderer* from = source.Get();
  if (own && from && own->sprite.variant != from->sprite.variant) own->sprite.variant = from->sprite.variant;
}
