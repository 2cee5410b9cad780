/*
 * Swaps a callus's sprite as the grinding advances and, once it is ground off, fades it out before
 * switching its object off.
 */
#include "pedicure/CalluseView.hpp"

#include <algorithm>

#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tween.hpp"

void CalluseView::OnStart() {
  if (particleEffect) particleEffect->SetActive(false);
}

void CalluseView::DestroyMe() {
  if (particleEffect) particleEffect->SetActive(true);
  // Off at once rather than after the fade, so a tool's tip cannot find a callus that is already
  // going.
  if (auto* c = GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
  if (auto* c = GetComponent<engine::BoxCollider2D>()) c->SetEnabled(false);
  engine::SpriteRenderer* sprite = GetComponent<engine::SpriteRenderer>();
  if (!sprite) {
    gameObject().SetActive(false);
    return;
  }
  engine::Handle<engine::GameObject> self(&gameObject());
  engine().tweens()
      .To(
          sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0.0f, 1.0f)
      .OnComplete([self] {
        if (self) self->SetActive(false);
      });
}

void CalluseView::ShowWear(float fraction) {
  engine::SpriteRenderer* sprite = GetComponent<engine::SpriteRenderer>();
  if (!sprite || wearStages.empty()) return;
  const int last = static_cast<int>(wearStages.size()) - 1;
  // With three stages, 0.4 gives 1.2 and so stage 1; a fraction of 1 gives 3, which the clamp
  // brings back to stage 2.
  const int stage = std::clamp(static_cast<int>(fraction * static_cast<float>(wearStages.size())), 0, last);
  sprite->sprite = wearStages[static_cast<size_t>(stage)];
}
