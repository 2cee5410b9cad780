#include "pedicure/FullToeView.hpp"

#include "core/Controller.hpp"
#include "core/PedicureController.hpp"
#include "manicure/PoolerView.hpp"
#include "manicure/ToolPoolerView.hpp"
#include "pedicure/BackToeView.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/UIPedicureView.hpp"
#include "platform/Engine.hpp"
#include "platform/Tween.hpp"

namespace {

ToolPoolerView* Pooler() { return PoolerView::instance ? PoolerView::instance->toolPoolerView.Get() : nullptr; }

// Far enough that the side waiting stays off screen also on the tallest screens, where the
// camera sees more above and below the foot.
constexpr float kFrontWaits = 20.0f;
constexpr float kSoleWaits = -20.0f;

void SlideY(engine::Component& side, float y, float seconds, std::function<void()> then) {
  engine::Transform& t = side.transform();
  const glm::vec3 p = t.Position();
  engine::Tween tween = side.engine().tweens().Move(t, {p.x, y, p.z}, seconds);
  if (then) tween.OnComplete(std::move(then));
}

}  // namespace

void FullToeView::OnStart() {
  if (frontToeView) frontToeView->gameObject().SetActive(true);
  if (backToeView) backToeView->gameObject().SetActive(true);
  if (backToeView) SlideY(*backToeView, kSoleWaits, 0.0f, nullptr);
  if (frontToeView) SlideY(*frontToeView, kFrontWaits, 0.0f, nullptr);
  UpdateFullToe(false);
}

void FullToeView::UpdateFullToe(bool updateIndicators) {
  PedicureController* pc = Controller::Pedicure();
  const PedicureStep* step = pc ? pc->CurrentPedicureStep() : nullptr;
  if (!step) return;
  if (step->frontToeView && frontToeView) frontToeView->UpdateFrontToe(updateIndicators);
  if (step->backToeView && backToeView) backToeView->UpdateBackToe();
}

void FullToeView::ShowFrontToe() {
  if (frontToeView) frontToeView->gameObject().SetActive(true);
  if (backToeView) backToeView->gameObject().SetActive(true);
  if (frontToeView) frontToeView->UpdateFrontToe(true);
  if (UIPedicureView::instance) UIPedicureView::instance->EnableToeViewUI();
  if (ToolPoolerView* pooler = Pooler()) pooler->DestroyAllTools();
  if (!backToeView || !frontToeView) return;
  engine::Handle<FrontToeView> front(frontToeView.Get());
  SlideY(*backToeView, kSoleWaits, 0.3f, [front] {
    if (!front) return;
    SlideY(*front, 0.0f, 0.5f, [front] {
      // A toe tapped while the sides were sliding may already have its tools: laying out the
      // whole foot's now would take them away for good (the zoom lays tools out only once).
      if (front && front->isZoomedIn) return;
      if (ToolPoolerView* pooler = Pooler()) pooler->PoolTools(false);
    });
  });
}

void FullToeView::ShowBackToe() {
  if (frontToeView) frontToeView->gameObject().SetActive(true);
  if (backToeView) backToeView->gameObject().SetActive(true);
  if (UIPedicureView::instance) UIPedicureView::instance->EnableToeViewUI();
  if (!backToeView || !frontToeView) return;
  engine::Handle<BackToeView> back(backToeView.Get());
  SlideY(*frontToeView, kFrontWaits, 0.3f, [back] {
    if (!back) return;
    SlideY(*back, 0.0f, 0.5f, [back] {
      if (ToolPoolerView* pooler = Pooler()) pooler->PoolTools(false);
      if (back) back->UpdateBackToe();
    });
  });
}
