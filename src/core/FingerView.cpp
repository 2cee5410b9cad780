/*
 * Brings one finger's look in line with its record in the manicure controller. UpdateFinger finds
 * the record by finger index, then settles cuticle, nail, shape, hangnails, paint, pattern and
 * indicator in turn. It also writes to the record: a shape selected before the nail is shaped is
 * stored there for a later update to show. The collider and indicator switches work apart from
 * this and do nothing when their target is missing.
 */
#include "core/FingerView.hpp"

#include <vector>

#include "core/Controller.hpp"
#include "core/HandFingerStatus.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureStepTable.hpp"
#include "core/NailView.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/CuticleView.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/HangnailsView.hpp"
#include "platform/Engine.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/Tween.hpp"

namespace {

template <class T>
const T* At(const std::vector<T>& items, int index) {
  return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<size_t>(index)] : nullptr;
}

void SetObjectActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

float Alpha(engine::SpriteRenderer& sr) { return sr.color.a; }

}  // namespace

void FingerView::OnEnable() { UpdateFinger(true); }

engine::CapsuleCollider2D* FingerView::FingerCollider() const { return GetComponent<engine::CapsuleCollider2D>(); }

engine::PolygonCollider2D* FingerView::NailCollider() const {
  return nailView ? nailView->GetComponent<engine::PolygonCollider2D>() : nullptr;
}

engine::CapsuleCollider2D* FingerView::CuttableNailCollider() const {
  return cuttableNailView ? cuttableNailView->GetComponent<engine::CapsuleCollider2D>() : nullptr;
}

void FingerView::EnableCollider() {
  if (auto* c = FingerCollider()) c->SetEnabled(true);
}

void FingerView::DisableCollider() {
  if (auto* c = FingerCollider()) c->SetEnabled(false);
}

void FingerView::EnableIndicator() { SetObjectActive(indicatorAnim.Get(), true); }

void FingerView::DisableIndicator() { SetObjectActive(indicatorAnim.Get(), false); }

void FingerView::UpdateFinger(bool updateIndicators) {
  ManicureController* mc = Controller::Manicure();
  if (!mc) return;
  // Cleared first, so a finger whose record is not found does not keep pointing at an earlier one.
  fingerStatus = nullptr;
  for (HandFingerStatus& f : mc->handFingers) {
    // The search runs on after a match, so with duplicate indices the last record counts.
    if (f.fingerIndex == index) fingerStatus = &f;
  }
  if (!fingerStatus) return;
  HandFingerStatus& status = *fingerStatus;

  if (CuticleView* cuticle = cuticleView.Get()) {
    // Stage 0 leaves the cuticle as it is, stage 1 swaps the first piece for the second, and from
    // stage 2 on the whole view is hidden.
    if (status.cuticleStage > 1) {
      cuticle->gameObject().SetActive(false);
    } else if (status.cuticleStage == 1) {
      SetObjectActive(cuticle->cuticle1.Get(), false);
      SetObjectActive(cuticle->cuticle2.Get(), true);
      cuticle->isCuticle2 = true;
    }
  }

  NailView* nail = nailView.Get();
  // Both flags are needed: a nail that is clipped but not yet shaped still shows the cuttable one.
  if (status.nailClipped && status.nailShaped) {
    if (nail) {
      nail->gameObject().SetActive(true);
      if (auto* mask = nail->GetComponent<engine::SpriteMask>()) {
        if (const engine::Sprite* shape = At(mc->nails, status.nailShapeIndex)) mask->sprite = *shape;
      }
    }
    if (cuttableNailView) cuttableNailView->gameObject().SetActive(false);
  } else {
    if (nail) nail->gameObject().SetActive(false);
    if (cuttableNailView) cuttableNailView->gameObject().SetActive(true);
  }

  if (!status.nailShaped && mc->SelectedShapeIndex >= 0) {
    if (const engine::Sprite* shape = At(mc->nails, mc->SelectedShapeIndex)) {
      if (cuttableNailView) cuttableNailView->SetNailShape(*shape, false);
      // Stored while the nail is still unshaped. With shape 2 selected, the record holds 2, and
      // once both flags are set the next update puts mc->nails[2] on the mask above.
      status.nailShapeIndex = mc->SelectedShapeIndex;
    }
  }

  // The flag being true means the hangnails are dealt with, hence the negation.
  if (hangnailsView) hangnailsView->gameObject().SetActive(!status.hangNail);

  BrushController* brush = Controller::Brush();
  if (nail) {
    engine::SpriteRenderer* gloss = nail->OverlaySprite();
    if (status.isPainted) {
      // A repainted finger shows the flat colour only: the brush's stamps go.
      if (engine::GameObject* spawner = nail->brushSpawner.Get()) {
        for (engine::Transform* child : spawner->transform().Children()) {
          if (child->gameObject().ActiveSelf()) scene().Destroy(child->gameObject());
        }
      }
      if (gloss) {
        // A fade started by the branch below may still be running and would go on pulling the
        // alpha towards 0, over the 0.8 set here.
        engine().tweens().KillTarget(*gloss);
        gloss->color.a = 0.8f;
      }
      if (engine::SpriteRenderer* paint = nail->NailColorSprite()) {
        if (const engine::Color* c = brush ? At(brush->brushColors, status.nailColorIndex) : nullptr) paint->color = *c;
      }
    } else if (updateIndicators && gloss) {
      // Fades the gloss out over half a second. The renderer is passed as the tween's target,
      // which is what lets KillTarget stop it once the nail is painted.
      engine().tweens().To(
          gloss, [gloss] { return Alpha(*gloss); }, [gloss](float a) { gloss->color.a = a; }, 0.0f, 0.5f);
    }
  }

  if (status.hasNailPattern && nailPattern && brush) {
    if (const engine::Sprite* pattern = At(brush->manicureNailPatterns, status.nailPatternIndex)) {
      nailPattern->sprite = *pattern;
    }
  }

  if (updateIndicators) {
    const ManicureStepRow* row = ManicureStepTable::Find(*mc, mc->CurrentManicureStep());
    // The indicator shows only if the current step has a row, the row has a workLeft test and that
    // test accepts this finger; otherwise it is switched off.
    SetObjectActive(indicatorAnim.Get(), row && row->workLeft && row->workLeft(status));
  }
}
