/*
 * Switches the parts of one cuticle between stages and writes the stage reached, 1 or 2, to the
 * current finger's record. OnStart shows the full cuticle alone; EnableCuticleTwo belongs before
 * RemoveCuticle, which fades out the remainder that the former reveals. Absent parts are skipped.
 */
#include "manicure/CuticleView.hpp"

#include "core/Controller.hpp"
#include "core/ManicureController.hpp"
#include "platform/Collider2D.hpp"
#include "platform/SpriteRenderer.hpp"

namespace {

void SetShown(const engine::Handle<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

void SetCurrentFingerStage(int stage) {
  if (ManicureController* mc = Controller::Manicure()) mc->CurrentFingerStatus().cuticleStage = stage;
}

// Fades the object's sprite out and hides the object when the fade ends.
void FadeOut(const engine::Handle<engine::GameObject>& part) {
  engine::SpriteRenderer* sprite = part ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!sprite) return;
  // The callback captures its own copy of the handle, since the reference may be gone when the
  // fade ends 0.5 s later.
  engine::Handle<engine::GameObject> hidden = part;
  sprite->FadeTo(0.0f, CuticleView::kFadeSeconds).OnComplete([hidden] { SetShown(hidden, false); });
}

}  // namespace

void CuticleView::OnStart() {
  SetShown(cuticle1, true);
  SetShown(cuticle2, false);
  SetShown(particleEffect, false);
  SetShown(indicatorAnim, false);
}

void CuticleView::EnableCuticleTwo() {
  SetShown(particleEffect, true);
  FadeOut(cuticle1);
  SetShown(cuticle2, true);
  isCuticle2 = true;
  // Hides the dust again, so that RemoveCuticle finds it hidden and can show it anew.
  StartRoutine(HideParticlesAfter(1.0));
  SetCurrentFingerStage(1);
}

void CuticleView::RemoveCuticle() {
  SetShown(particleEffect, true);
  if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
  FadeOut(cuticle2);
  allCuticleRemoved = true;
  SetCurrentFingerStage(2);
}

engine::Routine CuticleView::HideParticlesAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  SetShown(particleEffect, false);
}
