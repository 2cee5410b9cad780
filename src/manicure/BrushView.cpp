/*
 * Turns drag steps into paint stamps on a nail and records the finger as painted. Dragging does
 * the pick-up on its first step, then looks for a nail under the tip and, past the spacing and
 * count limits, calls Stamp and PaintCurrentFinger. OnUpdate handles the release and keeps the
 * bristles' tint current. The two share isDragging: the first drag step sets it and the pointer
 * release clears it.
 */
#include "manicure/BrushView.hpp"

#include "core/Controller.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/NailView.hpp"
#include "core/PedicureController.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/BrushTargets.hpp"
#include "manicure/ToolMotion.hpp"
#include "manicure/ToolTip.hpp"
#include "manicure/UIBrushView.hpp"
#include "pedicure/ToeNailView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Tween.hpp"

void BrushView::OnEnable() {
  instance.Offer(this);
  transform().SetLocalEulerAngles(initRotation);
  ToolMotion::Arrive(transform());
}

void BrushView::OnUpdate() {
  if (BrushController* brush = Controller::Brush(); brush && paint) {
    const engine::Color c = brush->BrushColor();
    if (paint->color != c) paint->color = c;
  }
  if (!isDragging || !engine().input().PointerUp()) return;
  isDragging = false;
  engine::TweenManager& tweens = engine().tweens();
  // A quick release can come while the 0.3 s pick-up tweens still run; they are stopped so they
  // don't compete with the way back.
  tweens.KillTarget(transform());
  tweens.Scale(transform(), ToolMotion::kRestScale, 0.3f);
  tweens.RotateLocal(transform(), initRotation, 0.3f);
  tweens.MoveLocal(transform(), glm::vec3(0.0f), 0.3f);
}

void BrushView::Dragging() {
  engine::TweenManager& tweens = engine().tweens();
  if (!isDragging) {
    isDragging = true;
    tweens.KillTarget(transform());
    tweens.Scale(transform(), 1.0f, 0.3f);
    tweens.RotateLocal(transform(), glm::vec3(0.0f), 0.3f);
    prevPos = rayPoint ? rayPoint->Position() : transform().Position();
  }

  // The toe's tap circle lies over its nail and would catch the tip.
  if (GlobalData::isPlayingPedicure) {
    PedicureController* pc = Controller::Pedicure();
    ToeNailView* toe = pc ? BrushTargets::Toe(pc->fingerIndex) : nullptr;
    if (engine::CircleCollider2D* tap = toe ? toe->TapCollider() : nullptr) tap->SetEnabled(false);
  }

  engine::Collider2D* hit = UnderToolTip(engine(), rayPoint.Get());
  if (!hit || !hit->gameObject().CompareTag("Nail")) return;
  const glm::vec3 tip = rayPoint->Position();
  // prevPos advances only past this test, so slow movement adds up: straight steps of 0.003 stamp
  // on the third, at 0.009.
  if (glm::length(tip - prevPos) <= kStampSpacing) return;
  prevPos = tip;
  NailView* nail = hit->GetComponent<NailView>();
  if (!nail) return;
  // Counted before Stamp, which places nothing when the template or the nail's spawner is absent;
  // the finger can still become painted then.
  ++brushCount;
  Stamp(*nail, glm::vec2(tip));
  if (brushCount > kStampsToPaint) PaintCurrentFinger();
}

void BrushView::Stamp(NailView& nail, glm::vec2 at) {
  engine::GameObject* spawner = nail.brushSpawner.Get();
  if (!brushTemplate || !spawner) return;
  BrushController* brush = Controller::Brush();
  engine::GameObject& stamp = scene().Instantiate(brushTemplate, *spawner);
  engine::Transform& t = stamp.transform();
  t.SetPosition({at, 0.0f});
  // Sets the world rotation, so a stamp stays unturned whatever the angle of its spawner.
  t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetLocalScale(glm::vec3(brush ? brush->brushSize : 1.0f));
  if (auto* art = stamp.GetComponentInChildren<engine::SpriteRenderer>()) {
    if (brush) art->color = brush->BrushColor();
    art->orderInLayer += 1;
  }
}

void BrushView::PaintCurrentFinger() {
  BrushController* brush = Controller::Brush();
  const int color = brush ? brush->brushColorIndex : 0;
  if (GlobalData::isPlayingManicure) {
    ManicureController* mc = Controller::Manicure();
    if (!mc) return;
    HandFingerStatus& finger = mc->CurrentFingerStatus();
    finger.isPainted = true;
    finger.nailColorIndex = color;
  } else if (GlobalData::isPlayingPedicure) {
    PedicureController* pc = Controller::Pedicure();
    ToeFingerStatus* toe = pc ? pc->CurrentToeFingerStatus() : nullptr;
    if (!toe) return;
    toe->isPainted = true;
    toe->nailColorIndex = color;
  } else {
    return;
  }
  // Comes last so that the finger's record is already up to date when the panel checks.
  if (UIBrushView* panel = BrushTargets::OpenPanel()) panel->CheckIfAllComplete(false);
}
