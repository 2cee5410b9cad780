/*
 * Shows and hides a germ mark's indicator and destroys its object after a fade; RemoveDart may be
 * called again, but just the first call arranges the destruction.
 */
#include "manicure/DartView.hpp"

#include "platform/Scene.hpp"

void DartView::OnEnable() {
  if (!anim) anim = GetComponent<engine::Animator>();
}

void DartView::SetBool(const char* name, bool value) {
  if (engine::Animator* a = anim.Get()) a->SetBool(name, value);
}

void DartView::EnableIndicator() { SetBool("ShowIndicator", true); }

void DartView::DisableIndicator() { SetBool("ShowIndicator", false); }

void DartView::RemoveDart() {
  SetBool("RemoveDart", true);
  // Washed twice in one step (two bottles, a test) it still goes only once.
  if (removing_) return;
  removing_ = true;
  // Routines need an active owner, so an inactive mark skips the fade.
  if (IsActiveAndEnabled()) {
    StartRoutine(DestroyAfter(0.3));
  } else {
    scene().Destroy(gameObject());
  }
}

engine::Routine DartView::DestroyAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  scene().Destroy(gameObject());
}
