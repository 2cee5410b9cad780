/*
 * Passes hand-wide requests on to the finger views, leaving out empty handles. UpdateFingers
 * redraws the fingers, the cuticle calls switch indicators by stage, and the collider calls open
 * or close the fingers to taps. The current step is asked of the manicure controller when needed,
 * not kept here.
 */
#include "core/FullHandView.hpp"

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/ManicureController.hpp"
#include "manicure/CuticleView.hpp"

void FullHandView::OnStart() {
  if (ManicureController* mc = Controller::Manicure()) {
    if (handSprite) handSprite->sprite = mc->playerSkin().hand;
  }
}

void FullHandView::OnEnable() {
  if (sanitizeIndicator) sanitizeIndicator->SetActive(false);
}

void FullHandView::UpdateFingers(bool updateIndicators) {
  ManicureController* mc = Controller::Manicure();
  const Step* step = mc ? mc->CurrentManicureStep() : nullptr;
  if (sanitizeIndicator) {
    sanitizeIndicator->SetActive(updateIndicators && IsStep(step, mc->handSanitize) && !step->isComplete);
  }
  for (auto& fv : fingerViews) {
    if (fv) fv->UpdateFinger(updateIndicators);
  }
}

namespace {
void ShowCuticleIndicators(const std::array<engine::Handle<FingerView>, 5>& fingers, bool onSecondStage) {
  for (const auto& fv : fingers) {
    CuticleView* cuticle = fv ? fv->cuticleView.Get() : nullptr;
    if (!cuticle || cuticle->allCuticleRemoved || !cuticle->indicatorAnim) continue;
    // Fingers at the other stage are hidden by the same call, so changing stage needs no separate
    // hide. Fingers skipped above keep whatever indicator state they had.
    cuticle->indicatorAnim->SetActive(cuticle->isCuticle2 == onSecondStage);
  }
}
}  // namespace

void FullHandView::EnableCuticle1Inidcator() { ShowCuticleIndicators(fingerViews, false); }

void FullHandView::EnableCuticle2Indicator() { ShowCuticleIndicators(fingerViews, true); }

void FullHandView::EnableFingerColliders() {
  ManicureController* mc = Controller::Manicure();
  const Step* step = mc ? mc->CurrentManicureStep() : nullptr;
  // A finished step leaves the colliders as they are; with no step at all they are still enabled.
  if (step && step->isComplete) return;
  for (auto& fv : fingerViews) {
    if (fv) fv->EnableCollider();
  }
}

void FullHandView::DisableFingerColliders() {
  for (auto& fv : fingerViews) {
    if (!fv) continue;
    fv->DisableCollider();
    fv->DisableIndicator();
  }
}
