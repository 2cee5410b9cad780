/*
 * Moves the camera between the whole hand and one finger, and keeps colliders, tools and panels
 * matched to it. A tap seen in OnUpdate, or ZoomToFirstFingerWithWork, leads to ZoomToHandNail,
 * which sets the controller's fingerIndex and starts the tweens; ShowFullHand leads back. New
 * tools are laid out in the completion callbacks, once the camera has arrived, and isZoomedIn
 * turns true only when a first zoom lands. Those callbacks hold the view through a handle, because
 * it may be gone by then.
 */
#include "core/ManicureView.hpp"

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureStepTable.hpp"
#include "core/NailView.hpp"
#include "manicure/PoolerView.hpp"
#include "manicure/ToolPoolerView.hpp"
#include "manicure/UIManicureView.hpp"
#include "platform/Engine.hpp"
#include "platform/WorldPick.hpp"
#include "platform/Tween.hpp"

namespace {

ToolPoolerView* Pooler() { return PoolerView::instance ? PoolerView::instance->toolPoolerView.Get() : nullptr; }

}  // namespace

void ManicureView::OnEnable() {
  mainCam = engine::Camera::Main();
  anim = GetComponent<engine::Animator>();
  if (!fullHandView) fullHandView = GetComponentInChildren<FullHandView>(true);
  if (fullHandView) fullHandView->gameObject().SetActive(true);
  if (table) table->SetActive(true);
}

void ManicureView::OnDisable() {
  if (table) table->SetActive(false);
}

void ManicureView::OnUpdate() {
  ManicureController* mc = Controller::Manicure();
  const Step* step = mc ? mc->CurrentManicureStep() : nullptr;
  // Taps zoom only during steps worked on one finger; in whole-hand steps a press on a finger is
  // left alone here.
  if (!step || !step->fingerView || !engine().input().PointerDown()) return;
  if (!mainCam) mainCam = engine::Camera::Main();
  if (!mainCam) return;
  engine::Collider2D* hit = engine::PickWorld(engine(), engine().input().PointerPosition(), mainCam.Get());
  if (!hit || !hit->gameObject().CompareTag("Finger")) return;
  if (FingerView* fv = hit->GetComponent<FingerView>()) {
    fingerView = fv;
    ZoomToHandNail(fv, true);
  }
}

void ManicureView::ZoomToHandNail(FingerView* fv, bool needToChengeUI) {
  if (!fv) return;
  fingerView = fv;
  ManicureController* mc = Controller::Manicure();
  // From here on the controller's CurrentFingerStatus and CurrentFingerView refer to this finger,
  // even though the camera has yet to move.
  if (mc) mc->fingerIndex = fv->index;
  if (fullHandView) {
    for (auto& finger : fullHandView->fingerViews) {
      if (finger) finger->DisableIndicator();
    }
  }

  // ShowFullHand sets the finger and nail colliders of the whole hand again once the camera is
  // back.
  fv->DisableCollider();
  if (auto* c = fv->NailCollider()) c->SetEnabled(true);
  if (auto* c = fv->CuttableNailCollider()) c->SetEnabled(true);

  if (needToChengeUI && UIManicureView::instance) UIManicureView::instance->EnableFingerViewUI();

  engine::TweenManager& tweens = engine().tweens();
  // The tools shrink with the zoom so they keep their size on screen.
  if (PoolerView::instance) {
    // Size 5 is the whole-hand view, where the scale is 1. A finger with orthoSize 2 gives 2 / 5 =
    // 0.4.
    tweens.Scale(PoolerView::instance->transform(), Vect::one * (fv->orthoSize / 5.0f), animTime);
  }

  if (!mainCam) mainCam = engine::Camera::Main();
  engine::Camera* cam = mainCam.Get();
  if (!cam) return;
  engine::Transform& camT = cam->transform();
  // Stops a move still under way, so that two tweens do not pull the camera at once. The new move
  // brings its own arrival callback, so the tools are still laid out if the first zoom was cut
  // short.
  tweens.KillTarget(camT);
  engine::Handle<ManicureView> self(this);
  tweens.Move(camT, fv->cameraPos, animTime).OnComplete([self] {
    ManicureView* view = self.Get();
    // On a move from finger to finger isZoomedIn is already true, and the tools in place are kept.
    if (!view || view->isZoomedIn) return;
    // Tools for one finger are laid out once, when the first zoom lands.
    if (ToolPoolerView* pooler = Pooler()) pooler->PoolTools(true);
    view->isZoomedIn = true;
  });
  tweens.Rotate(camT, fv->transform().EulerAngles(), animTime);
  if (!isZoomedIn) {
    // A zoom-out may still be resizing this camera and would compete with the new size.
    tweens.KillTarget(*cam);
    cam->TweenOrthoSize(fv->orthoSize, animTime);
  }

  if (mc) {
    const Step* step = mc->CurrentManicureStep();
    NailView* nail = fv->nailView.Get();
    engine::SpriteRenderer* gloss = nail ? nail->OverlaySprite() : nullptr;
    // In the paint step the zoom itself brings the gloss up to its painted alpha of 0.8, whether
    // or not the nail has been painted yet.
    if (gloss && IsStep(step, mc->nailPaint)) {
      tweens.To(
          gloss, [gloss] { return gloss->color.a; }, [gloss](float a) { gloss->color.a = a; }, 0.8f, 1.0f);
    }
  }
}

bool ManicureView::ZoomToFirstFingerWithWork() {
  ManicureController* mc = Controller::Manicure();
  FullHandView* hand = fullHandView.Get();
  const ManicureStepRow* row = mc ? ManicureStepTable::Find(*mc, mc->CurrentManicureStep()) : nullptr;
  // Whole-hand steps such as sanitising have no workLeft test, so they give false, as does a
  // missing hand or step.
  if (!hand || !row || !row->workLeft) return false;
  for (const HandFingerStatus& f : mc->handFingers) {
    // With cuticle stages 2, 2, 0, 0, 0 the first two fingers are passed over and finger 3,
    // element 2, is chosen. A finger whose view is unset is passed over as well.
    if (!row->workLeft(f) || f.fingerIndex < 1 || f.fingerIndex > static_cast<int>(hand->fingerViews.size())) continue;
    if (FingerView* fv = hand->fingerViews[static_cast<size_t>(f.fingerIndex - 1)].Get()) {
      ZoomToHandNail(fv, false);
      return true;
    }
  }
  return false;
}

void ManicureView::ShowFullHand() {
  engine::TweenManager& tweens = engine().tweens();
  // Cleared at the start rather than on arrival, so a zoom begun during the way back sets the
  // camera size and lays out finger tools again.
  isZoomedIn = false;
  // Reset the tool root even when a zoom is still on its way in: its scale tween would
  // otherwise leave the whole-hand tools shrunk.
  if (PoolerView::instance) {
    tweens.KillTarget(PoolerView::instance->transform());
    PoolerView::instance->transform().SetLocalScale(Vect::one);
  }
  if (UIManicureView::instance) UIManicureView::instance->EnableHandViewUI();

  if (!mainCam) mainCam = engine::Camera::Main();
  engine::Camera* cam = mainCam.Get();
  if (cam) {
    engine::Transform& camT = cam->transform();
    tweens.KillTarget(camT);
    tweens.Move(camT, -10.0f * Vect::forward, animTime);
    tweens.Rotate(camT, Vect::zero, animTime);
  }
  // The finger tools go at once and the whole-hand tools come on arrival, so no pooled tools are
  // shown in between.
  if (ToolPoolerView* pooler = Pooler()) pooler->DestroyAllTools();

  engine::Handle<ManicureView> self(this);
  auto arrived = [self] {
    ManicureView* view = self.Get();
    if (!view) return;
    if (ToolPoolerView* pooler = Pooler()) pooler->PoolTools(false);
    ManicureController* mc = Controller::Manicure();
    // Read on arrival, so a step that changed during the camera move decides which colliders are
    // enabled.
    const Step* step = mc ? mc->CurrentManicureStep() : nullptr;
    // While clipping, the cuttable nails on the whole hand are the clipper's targets.
    const bool zoomTargets = step && step->fingerView && !IsStep(step, mc->nailCliping);
    if (FullHandView* hand = view->fullHandView.Get()) {
      for (auto& fv : hand->fingerViews) {
        if (!fv) continue;
        // Either the fingers or their nails take input, not both. During shaping the finger
        // colliders are on, so a tap can zoom; during clipping the nail colliders are on instead.
        if (auto* c = fv->FingerCollider()) c->SetEnabled(zoomTargets);
        if (auto* c = fv->CuttableNailCollider()) c->SetEnabled(!zoomTargets);
        if (auto* c = fv->NailCollider()) c->SetEnabled(!zoomTargets);
      }
      hand->UpdateFingers(true);
    }
  };
  if (cam) {
    // A zoom-in size tween still running would fight this one.
    tweens.KillTarget(*cam);
    cam->TweenOrthoSize(5.0f, animTime).OnComplete(arrived);
  } else {
    // Without a camera there is no tween to complete, so the arrival work runs directly.
    arrived();
  }
}

// Sets up tools and fingers for the whole hand without moving the camera or clearing isZoomedIn;
// ShowFullHand does both.
void ManicureView::ShowHand() {
  if (anim) anim->SetBool("ShowFinger", false);
  if (ToolPoolerView* pooler = Pooler()) pooler->PoolTools(false);
  if (fullHandView) {
    for (auto& fv : fullHandView->fingerViews) {
      if (fv) fv->UpdateFinger(true);
    }
  }
}
