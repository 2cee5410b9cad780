/*
 * Cuts one hangnail: gravity takes the loose part while the two sprites fade one after the other.
 */
#include "manicure/HangnailView.hpp"

#include "platform/Collider2D.hpp"
#include "platform/Rigidbody2D.hpp"
#include "platform/SpriteRenderer.hpp"

void HangnailView::Cut() {
  isCut_ = true;
  if (engine::Rigidbody2D* body = fallPart ? fallPart->GetComponent<engine::Rigidbody2D>() : nullptr) {
    body->gravityScale = 1.0f;
  }
  engine::SpriteRenderer* stays = stackPart ? stackPart->GetComponent<engine::SpriteRenderer>() : nullptr;
  // Held by handle, as the loose part may be destroyed during the 0.8 s before the callback runs.
  engine::Handle<engine::SpriteRenderer> falls(fallPart ? fallPart->GetComponent<engine::SpriteRenderer>() : nullptr);
  if (stays) {
    stays->FadeTo(0.0f, kStackFadeSeconds).OnComplete([falls] {
      if (falls) falls->FadeTo(0.0f, kFallFadeSeconds);
    });
  } else if (falls) {
    falls->FadeTo(0.0f, kFallFadeSeconds);
  }
  if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
}
