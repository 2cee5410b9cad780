/*
 * Draws one toe from its status record in the pedicure controller. UpdateNail finds the record by
 * index, then sets the nail shape, colour, gloss, pattern, colliders and indicator from it;
 * OnStart puts the uncut nail on show and runs it once without indicators. SmoothNail swaps the
 * nail shapes directly, without reading the record, and starts a routine that hides the dust
 * again.
 */
#include "pedicure/ToeNailView.hpp"

#include "core/Controller.hpp"
#include "core/NailView.hpp"
#include "core/PedicureController.hpp"
#include "core/PedicureStepTable.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/CuttableNailView.hpp"
#include "platform/Engine.hpp"
#include "platform/Tween.hpp"

namespace {

// The element at index, or null when the index is negative or past the end, so a status without a
// valid choice leaves the sprite as it was.
template <class T>
const T* At(const std::vector<T>& items, int index) {
  return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

engine::BoxCollider2D* ToeNailView::NailCollider() const {
  return nailView ? nailView->GetComponent<engine::BoxCollider2D>() : nullptr;
}

engine::CapsuleCollider2D* ToeNailView::CuttableNailCollider() const {
  return cuttableNailView ? cuttableNailView->GetComponent<engine::CapsuleCollider2D>() : nullptr;
}

void ToeNailView::OnStart() {
  if (nailView) nailView->gameObject().SetActive(false);
  if (cuttableNailView) cuttableNailView->gameObject().SetActive(true);
  if (particleEffect) particleEffect->SetActive(false);
  // Runs after the defaults above, so a toe that is already clipped and shaped gets its finished
  // nail back.
  UpdateNail(false);
}

void ToeNailView::UpdateNail(bool updateInidcator) {
  PedicureController* pc = Controller::Pedicure();
  if (!pc) return;
  // Cleared before the search, so fingerStatus() gives null rather than an earlier record when no
  // index matches.
  fingerStatus_ = nullptr;
  for (ToeFingerStatus& t : pc->toeFingers) {
    if (t.fingerIndex == index) fingerStatus_ = &t;
  }
  if (!fingerStatus_) return;
  ToeFingerStatus& status = *fingerStatus_;

  // Both flags are needed: a nail that is clipped but not yet shaped stays on the cuttable view.
  if (status.nailClipped && status.nailShaped) {
    if (nailView) nailView->gameObject().SetActive(true);
    if (cuttableNailView) cuttableNailView->gameObject().SetActive(false);
  }

  BrushController* brush = Controller::Brush();
  if (status.isPainted) {
    if (defaultColorSprite && brush) {
      if (const engine::Color* c = At(brush->brushColors, status.nailColorIndex)) defaultColorSprite->color = *c;
    }
    if (engine::SpriteRenderer* gloss = overlay.Get()) {
      // A fade started by an earlier update may still be running and would pull the alpha back
      // down after it is set here.
      engine().tweens().KillTarget(*gloss);
      gloss->color.a = 0.8f;
    }
    // The flat colour replaces the brush's strokes.
    if (engine::GameObject* spawner = brushSpawner.Get()) {
      for (engine::Transform* child : spawner->transform().Children()) scene().Destroy(child->gameObject());
    }
  } else if (updateInidcator) {
    // An unpainted toe loses its gloss over one second, but only on updates that also refresh the
    // indicator; the update from OnStart leaves it alone.
    if (engine::SpriteRenderer* gloss = overlay.Get()) {
      engine().tweens().To(
          gloss, [gloss] { return gloss->color.a; }, [gloss](float a) { gloss->color.a = a; }, 0.0f, 1.0f);
    }
  }

  if (status.hasNailPattern && nailPattern && brush) {
    if (const engine::Sprite* pattern = At(brush->pedicureNailPatterns, status.nailPatternIndex)) nailPattern->sprite = *pattern;
  }

  const PedicureStep* step = pc->CurrentPedicureStep();
  // The clipper reaches an unclipped toe on the whole foot, without a zoom.
  if (IsStep(step, pc->nailCliping) && !status.nailClipped) {
    // The tap collider gives way to the capsule, so a touch on this toe meets the clipper's target
    // and not the zoom's.
    if (auto* c = TapCollider()) c->SetEnabled(false);
    if (auto* c = CuttableNailCollider()) c->SetEnabled(true);
  }

  if (updateInidcator && indicator) {
    const PedicureStepRow* row = PedicureStepTable::Find(*pc, step);
    // The indicator shows only while the current step has a table row whose workLeft test holds
    // for this toe; a step without a row or a test hides it.
    indicator->SetActive(row && row->workLeft && row->workLeft(status));
  }
}

void ToeNailView::SmoothNail() {
  if (nailView) nailView->gameObject().SetActive(true);
  if (cuttableNailView) cuttableNailView->gameObject().SetActive(false);
  if (engine::GameObject* particles = particleEffect.Get()) {
    particles->SetActive(true);
    // The routine runs only on an active component; otherwise the dust is hidden at once, as no
    // routine would do it later.
    if (IsActiveAndEnabled()) {
      StartRoutine(HideParticlesAfter(1.0));
    } else {
      particles->SetActive(false);
    }
  }
}

engine::Routine ToeNailView::HideParticlesAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  // The handle is read again after the wait, since the object may have gone in the meantime.
  if (engine::GameObject* particles = particleEffect.Get()) particles->SetActive(false);
}
