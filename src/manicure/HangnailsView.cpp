/*
 * Keeps a finger's hangnails in the client's skin tone and counts those still uncut. The variant
 * last applied is remembered, so the check in OnLateUpdate repaints when the tone differs.
 */
#include "manicure/HangnailsView.hpp"

#include "core/Controller.hpp"
#include "core/ManicureController.hpp"
#include "manicure/HangnailView.hpp"
#include "platform/SpriteRenderer.hpp"

int HangnailsView::SkinVariant() const {
  const ManicureController* mc = Controller::Manicure();
  return mc ? mc->playerSkin().hand.variant : 0;
}

void HangnailsView::OnLateUpdate() {
  // A sprite replaced while the variant stays the same is not repainted until UpdateSkin runs
  // again.
  if (SkinVariant() != shownVariant_) UpdateSkin();
}

void HangnailsView::UpdateSkin() {
  const int variant = SkinVariant();
  for (const engine::Handle<engine::GameObject>& hangnail : hangnails) {
    engine::GameObject* o = hangnail.Get();
    if (!o) continue;
    // Inactive parts too: a part shown later must not come back in the light tone.
    for (engine::SpriteRenderer* r : o->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->sprite.variant = variant;
  }
  shownVariant_ = variant;
}

int HangnailsView::Remaining() const {
  int left = 0;
  for (const engine::Handle<engine::GameObject>& hangnail : hangnails) {
    // A destroyed hangnail no longer counts.
    if (!hangnail) continue;
    const HangnailView* view = hangnail->GetComponent<HangnailView>();
    if (!view || !view->IsCut()) ++left;
  }
  return left;
}
