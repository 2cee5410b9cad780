/*
 * Puts a pattern's picture on a shop button and, when it is tapped, gives that pattern to the
 * current finger or toe. The play flags choose the manicure or pedicure branch, each with its own
 * table in BrushController. The status is written first, and the nail's view is updated after it.
 */
#include "screens/UIPatternButtionView.hpp"

#include <vector>

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/GlobalData.hpp"
#include "core/ManicureController.hpp"
#include "core/PedicureController.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/BrushTargets.hpp"
#include "pedicure/ToeNailView.hpp"
#include "screens/UIPatternShopView.hpp"

namespace {

// Null for a negative index or one past the end. The pointer refers into the table itself, so
// callers copy the sprite instead of keeping the pointer.
const engine::Sprite* PatternAt(const std::vector<engine::Sprite>& table, int index) {
  return index >= 0 && index < static_cast<int>(table.size()) ? &table[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void UIPatternButtionView::OnStart() {
  BrushController* brush = Controller::Brush();
  const engine::Sprite* picture = brush ? PatternAt(brush->pedicureNailPatterns, index) : nullptr;
  if (!picture) return;
  patternSprite = *picture;
  if (patternHolder) patternHolder->sprite = patternSprite;
}

void UIPatternButtionView::Select() {
  BrushController* brush = Controller::Brush();
  if (GlobalData::isPlayingManicure) {
    ManicureController* mc = Controller::Manicure();
    const engine::Sprite* pattern = brush ? PatternAt(brush->manicureNailPatterns, index) : nullptr;
    // A button set up beyond the table would record a pattern nothing can draw.
    if (mc && pattern) {
      HandFingerStatus& finger = mc->CurrentFingerStatus();
      // Flag, sprite and index describe one pattern and are set together, before the view is
      // updated.
      finger.hasNailPattern = true;
      finger.nailPattern = *pattern;
      finger.nailPatternIndex = index;
      if (FingerView* fv = BrushTargets::Finger(mc->fingerIndex)) fv->UpdateFinger(false);
    }
  }
  if (GlobalData::isPlayingPedicure) {
    PedicureController* pc = Controller::Pedicure();
    // Null when there is no controller or no current toe; the tap then records nothing.
    ToeFingerStatus* toe = pc ? pc->CurrentToeFingerStatus() : nullptr;
    const engine::Sprite* pattern = brush ? PatternAt(brush->pedicureNailPatterns, index) : nullptr;
    if (toe && pattern) {
      toe->hasNailPattern = true;
      toe->nailPattern = *pattern;
      toe->nailPatternIndex = index;
      if (ToeNailView* tnv = BrushTargets::Toe(pc->fingerIndex)) tnv->UpdateNail(false);
    }
  }
  // Reached even when no pattern was applied, so a tap closes the shop either way.
  if (auto* shop = GetComponentInParent<UIPatternShopView>()) shop->gameObject().SetActive(false);
}
