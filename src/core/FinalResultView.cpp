/*
 * Builds the result picture from the status records, then brings it in with a chain of tweens.
 * OnEnable has both procedure controllers refresh their records before UpdateResult copies skins,
 * colours, patterns and nail shapes onto the sprites. The hand's entry hangs on the toe's:
 * completing the toe's first tween activates both groups, starts the toe's slide and launches the
 * routine that slides the hand.
 */
#include "core/FinalResultView.hpp"

#include <vector>

#include "core/Controller.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureController.hpp"
#include "core/NailView.hpp"
#include "core/PedicureController.hpp"
#include "manicure/BrushController.hpp"
#include "platform/Engine.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/Tween.hpp"

namespace {

template <class T>
const T* At(const std::vector<T>& items, int index) {
  // The lower bound matters as much as the upper: a negative index yields null, which callers take
  // as "change nothing".
  return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<size_t>(index)] : nullptr;
}

// Colours the nail and draws its pattern; an index naming nothing leaves that part as it is.
void DrawNail(NailView* nail, const BrushController* brush, int colorIndex, int patternIndex,
              const std::vector<engine::Sprite>* patterns) {
  if (!nail) return;
  if (engine::SpriteRenderer* paint = nail->NailColorSprite()) {
    if (const engine::Color* c = brush ? At(brush->brushColors, colorIndex) : nullptr) paint->color = *c;
  }
  if (patternIndex >= 0 && nail->nailPattern && patterns) {
    if (const engine::Sprite* p = At(*patterns, patternIndex)) nail->nailPattern->sprite = *p;
  }
}

}  // namespace

void FinalResultView::OnEnable() {
  instance.Offer(this);
  // Both groups stay hidden while they are put at their starting height, so they are not seen
  // jumping there.
  if (hand) hand->gameObject().SetActive(false);
  if (toe) toe->gameObject().SetActive(false);
  // Must come before UpdateResult, which reads the records these calls bring up to date.
  if (ManicureController* mc = Controller::Manicure()) mc->UpdateStatus();
  if (PedicureController* pc = Controller::Pedicure()) pc->UpdateStatus();
  UpdateResult();

  engine::TweenManager& tweens = engine().tweens();
  // A duration of zero makes this a placement at local y 10, not a visible slide.
  if (hand) tweens.MoveLocalY(*hand, 10.0f, 0.0f);
  if (toe) {
    // The callback holds a handle, not a bare pointer, because the view may be gone by the time
    // the tween completes.
    engine::Handle<FinalResultView> self(this);
    tweens.MoveLocalY(*toe, 10.0f, 0.0f).OnComplete([self] {
      FinalResultView* view = self.Get();
      if (!view) return;
      if (view->hand) view->hand->gameObject().SetActive(true);
      if (view->toe) {
        view->toe->gameObject().SetActive(true);
        view->engine().tweens().MoveLocalY(*view->toe, view->toeDefYPos, 1.0f);
      }
      view->StartRoutine(view->SlideHandIn());
    });
  }
}

engine::Routine FinalResultView::SlideHandIn() {
  // Staggers the two slides: the toe moves from 0 to 1.0 s, the hand from 0.3 to 1.3 s.
  co_await engine::WaitSeconds{0.3};
  if (hand) engine().tweens().MoveLocalY(*hand, handPrevYPos, 1.0f);
}

void FinalResultView::UpdateResult() {
  ManicureController* mc = Controller::Manicure();
  PedicureController* pc = Controller::Pedicure();
  BrushController* brush = Controller::Brush();
  if (mc && handSprite) handSprite->sprite = mc->playerSkin().hand;
  if (pc && toeSprite) toeSprite->sprite = pc->playerSkin.frontToeSkin;

  if (mc) {
    // Stops at the shorter of the two lists, so a surplus record or view is passed over.
    for (size_t k = 0; k < mc->handFingers.size() && k < handNailViews.size(); ++k) {
      const HandFingerStatus& f = mc->handFingers[k];
      NailView* nail = handNailViews[k].Get();
      if (!nail) continue;
      DrawNail(nail, brush, f.nailColorIndex, f.nailPatternIndex, brush ? &brush->manicureNailPatterns : nullptr);
      if (auto* mask = nail->GetComponent<engine::SpriteMask>()) {
        if (const engine::Sprite* shape = At(mc->nails, f.nailShapeIndex)) mask->sprite = *shape;
      }
    }
  }
  if (pc) {
    for (size_t k = 0; k < pc->toeFingers.size() && k < toeNailViews.size(); ++k) {
      const ToeFingerStatus& t = pc->toeFingers[k];
      DrawNail(toeNailViews[k].Get(), brush, t.nailColorIndex, t.nailPatternIndex,
               brush ? &brush->pedicureNailPatterns : nullptr);
    }
  }

  // Counted as done only once the level really advanced: a view enabled while the level is
  // still open (at scene load, before it is hidden) must not use up the one advance.
  if (!nextLevelDone) {
    if (LevelController* lc = Controller::Level()) nextLevelDone = lc->GoToNextLevel();
  }
}
