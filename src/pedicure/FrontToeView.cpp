/*
 * Moves the camera between the whole front of the foot and a single toe. A tap on a nail during a
 * step done toe by toe starts the zoom, which narrows the active colliders to that toe, shrinks
 * the tools and, on landing, lays out the tools for one toe and sets isZoomedIn. That flag stops
 * further taps from being read until ZoomOut clears it and restores camera, tool scale, panel and
 * colliders.
 */
#include "pedicure/FrontToeView.hpp"

#include "core/Controller.hpp"
#include "core/GlobalData.hpp"
#include "core/NailView.hpp"
#include "core/PedicureController.hpp"
#include "manicure/PoolerView.hpp"
#include "manicure/ToolPoolerView.hpp"
#include "pedicure/ToeNailView.hpp"
#include "pedicure/UIPedicureView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Tween.hpp"
#include "platform/WorldPick.hpp"

namespace {

ToolPoolerView* Pooler() { return PoolerView::instance ? PoolerView::instance->toolPoolerView.Get() : nullptr; }

constexpr float kZoomSeconds = 0.5f;

}  // namespace

void FrontToeView::OnEnable() { mainCam = engine::Camera::Main(); }

void FrontToeView::UpdateFrontToe(bool updateIndicators) {
  for (auto& toe : toeNailViews) {
    if (toe) toe->UpdateNail(updateIndicators);
  }
}

void FrontToeView::OnUpdate() {
  if (isZoomedIn) return;
  PedicureController* pc = Controller::Pedicure();
  const PedicureStep* step = pc ? pc->CurrentPedicureStep() : nullptr;
  // Steps without a fingerView are worked on the whole foot, so a tap does not zoom.
  if (!step || !step->fingerView || !engine().input().PointerDown()) return;
  if (!mainCam) mainCam = engine::Camera::Main();
  engine::Collider2D* hit = engine::PickWorld(engine(), engine().input().PointerPosition(), mainCam.Get());
  if (!hit || !hit->gameObject().CompareTag("Nail")) return;
  if (ToeNailView* toe = hit->GetComponent<ToeNailView>()) ZoomToToeNail(toe, true);
}

void FrontToeView::ZoomToToeNail(ToeNailView* tnv, bool needToChangeUI) {
  if (!tnv) return;
  // Tells the controller which toe is being worked on, by its index (1 to 5), not its place in the
  // array.
  if (PedicureController* pc = Controller::Pedicure()) pc->fingerIndex = tnv->index;
  for (auto& toe : toeNailViews) {
    if (!toe) continue;
    if (toe->indicator) toe->indicator->SetActive(false);
    if (auto* c = toe->NailCollider()) c->SetEnabled(false);
    if (auto* c = toe->CuttableNailCollider()) c->SetEnabled(false);
    // The chosen toe is included in this loop; only its nail and cuttable nail colliders come back
    // on below, while its tap collider stays off.
    if (auto* c = toe->TapCollider()) c->SetEnabled(false);
  }
  if (auto* c = tnv->NailCollider()) c->SetEnabled(true);
  if (auto* c = tnv->CuttableNailCollider()) c->SetEnabled(true);
  if (needToChangeUI && UIPedicureView::instance) UIPedicureView::instance->EnableFingerViewUI();

  // Scale is measured against the whole-foot camera size of 5: an orthoSize of 2.5 gives the tools
  // a scale of 0.5.
  engine::TweenManager& tweens = engine().tweens();
  // The tools shrink with the zoom so they keep their size on screen.
  if (PoolerView::instance) tweens.Scale(PoolerView::instance->transform(), Vect::one * (tnv->orthoSize / 5.0f), kZoomSeconds);

  if (!mainCam) mainCam = engine::Camera::Main();
  engine::Camera* cam = mainCam.Get();
  if (!cam) return;
  engine::Transform& camT = cam->transform();
  // A move still under way is dropped along with its landing callback, and the new one starts from
  // where the camera is.
  tweens.KillTarget(camT);
  engine::Handle<FrontToeView> self(this);
  const glm::vec3 target(tnv->transform().Position().x, tnv->cameraY, -10.0f);
  tweens.Move(camT, target, kZoomSeconds).OnComplete([self] {
    FrontToeView* view = self.Get();
    // Going from toe to toe while already zoomed in keeps the tools that are out.
    if (!view || view->isZoomedIn) return;
    // Tools for one toe are laid out once, when the first zoom lands.
    if (ToolPoolerView* pooler = Pooler()) pooler->PoolTools(true);
    view->isZoomedIn = true;
  });
  tweens.KillTarget(*cam);
  cam->TweenOrthoSize(tnv->orthoSize, kZoomSeconds);
  // The gloss takes 1 s to reach alpha 0.8, so it is still changing after the 0.5 s zoom has
  // landed.
  if (NailView* nail = tnv->nailView.Get()) {
    if (engine::SpriteRenderer* gloss = nail->OverlaySprite()) {
      tweens.To(
          gloss, [gloss] { return gloss->color.a; }, [gloss](float a) { gloss->color.a = a; }, 0.8f, 1.0f);
    }
  }
}

void FrontToeView::ZoomOut(bool needPool) {
  engine::TweenManager& tweens = engine().tweens();
  if (PoolerView::instance) {
    // The running scale move has to go first, or it would overwrite the scale set here.
    tweens.KillTarget(PoolerView::instance->transform());
    PoolerView::instance->transform().SetLocalScale(Vect::one);
  }
  // Cleared at once, not on arrival, so the next zoom to land lays its tools out again.
  isZoomedIn = false;
  if (!mainCam) mainCam = engine::Camera::Main();
  if (engine::Camera* cam = mainCam.Get()) {
    // Also drops the landing of an unfinished zoom, which would otherwise set isZoomedIn after the
    // zoom out.
    tweens.KillTarget(cam->transform());
    tweens.Move(cam->transform(), {0.0f, 0.0f, -10.0f}, kZoomSeconds);
    tweens.KillTarget(*cam);
    cam->TweenOrthoSize(5.0f, kZoomSeconds);
  }
  if (needPool) {
    if (ToolPoolerView* pooler = Pooler()) pooler->PoolTools(false);
  }
  if (UIPedicureView::instance) UIPedicureView::instance->EnableToeViewUI();
  for (auto& toe : toeNailViews) {
    if (!toe) continue;
    // The reverse of the zoom: each toe can be tapped again, and the colliders for working on its
    // nail are off.
    if (auto* c = toe->TapCollider()) c->SetEnabled(true);
    if (auto* c = toe->NailCollider()) c->SetEnabled(false);
    if (auto* c = toe->CuttableNailCollider()) c->SetEnabled(false);
    toe->UpdateNail(true);
  }
}
