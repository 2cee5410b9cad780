/*
 * Describes each pedicure step as one row that points at its record in PedicureController and
 * carries the functions that restore it, leave it out or test a toe for remaining work. Configure
 * copies the row's name, zoom and side into the records, and Find goes from a Step back to its row
 * by comparing names, so Configure has to run before Find can match the table's names. The restore
 * functions bring toe records or foot views to the finished state.
 */
#include "core/PedicureStepTable.hpp"

#include "core/PedicureController.hpp"
#include "manicure/CuttableNailView.hpp"
#include "pedicure/BackToeView.hpp"
#include "pedicure/BlisterView.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/ToeNailView.hpp"

namespace {

using Side = PedicureStepRow::Side;

// Null when the foot or its sole view is missing, which makes the hiding functions below do
// nothing.
BackToeView* Sole(FullToeView* foot) { return foot ? foot->backToeView.Get() : nullptr; }

template <class Apply>
void ForEachRecord(PedicureController& pc, Apply&& apply) {
  for (ToeFingerStatus& t : pc.toeFingers) apply(t);
}

void HideBlisters(PedicureController&, FullToeView* foot) {
  if (BackToeView* back = Sole(foot)) {
    for (auto& blister : back->blisterViews) {
      if (blister) blister->gameObject().SetActive(false);
    }
  }
}

void HideCalluses(PedicureController&, FullToeView* foot) {
  if (BackToeView* back = Sole(foot)) {
    for (auto& callus : back->calluses) {
      if (callus) callus->SetActive(false);
    }
  }
}

// A finished blister step looks the same as a list without one, so this reuses HideBlisters; while
// the foot is not shown, its views are left alone.
void RestoreBlisters(PedicureController& pc, FullToeView* foot, bool shown) {
  if (shown) HideBlisters(pc, foot);
}

void RestoreCalluses(PedicureController& pc, FullToeView* foot, bool shown) {
  if (shown) HideCalluses(pc, foot);
}

void RestoreClipped(PedicureController& pc, FullToeView* foot, bool shown) {
  // Records are marked before the view checks, so a foot that is not on screen still counts as
  // clipped.
  ForEachRecord(pc, [](ToeFingerStatus& t) { t.nailClipped = true; });
  FrontToeView* front = foot ? foot->frontToeView.Get() : nullptr;
  if (!shown || !front) return;
  for (auto& nail : front->toeNailViews) {
    if (nail && nail->cuttableNailView) nail->cuttableNailView->Cut(false);
  }
}

// Toes keep no stored shape: a shaped toe is filed to its own.
void RestoreShaped(PedicureController& pc, FullToeView*, bool) {
  ForEachRecord(pc, [](ToeFingerStatus& t) { t.nailShaped = true; });
}

void RestorePainted(PedicureController& pc, FullToeView*, bool) {
  ForEachRecord(pc, [](ToeFingerStatus& t) { t.isPainted = true; });
  pc.RestorePaint();
}

// Fills the restore column for steps that change no toe record or view, so every row has a
// callable restore.
void RestoreNothing(PedicureController&, FullToeView*, bool) {}

}  // namespace

const std::array<PedicureStepRow, 7>& PedicureStepTable::Rows() {
  // The sole view recognises the blister step by its name "BlisterRemoving". The basin, the
  // blisters and the calluses are on the sole; the nails on the front. Shaping and painting
  // work one zoomed toe at a time; the clipper reaches every toe of the whole foot.
  static const std::array<PedicureStepRow, 7> rows = {{
      {&PedicureController::LegWashing, "LegWashing", false, Side::Sole, RestoreNothing, nullptr, nullptr},
      {&PedicureController::blisterRemoving, "BlisterRemoving", false, Side::Sole, RestoreBlisters, HideBlisters,
       nullptr},
      {&PedicureController::calluseRemoving, "CalluseRemoving", false, Side::Sole, RestoreCalluses, HideCalluses,
       nullptr},
      {&PedicureController::nailCliping, "NailCliping", false, Side::Front, RestoreClipped, nullptr,
       [](const ToeFingerStatus& t) { return !t.nailClipped; }},
      {&PedicureController::nailShaping, "NailShaping", true, Side::Front, RestoreShaped, nullptr,
       [](const ToeFingerStatus& t) { return !t.nailShaped; }},
      {&PedicureController::nailPaint, "NailPaint", true, Side::Front, RestorePainted, nullptr,
       [](const ToeFingerStatus& t) { return !t.isPainted; }},
      {&PedicureController::uvLighting, "UVLighting", false, Side::Front, RestoreNothing, nullptr, nullptr},
  }};
  return rows;
}

const PedicureStepRow* PedicureStepTable::Find(const PedicureController& pc, const Step* step) {
  if (!step) return nullptr;
  for (const PedicureStepRow& row : Rows()) {
    // Compares the record's current name, not row.name, so renaming a record after Configure
    // changes what it matches.
    if ((pc.*row.record).name == step->name) return &row;
  }
  return nullptr;
}

// Leaves isComplete, the tools and the panel templates as they are, so a repeated call loses no
// progress.
void PedicureStepTable::Configure(PedicureController& pc) {
  for (const PedicureStepRow& row : Rows()) {
    PedicureStep& step = pc.*row.record;
    step.name = row.name;
    step.fingerView = row.fingerView;
    // Side has two values, so exactly one flag ends up true: NailCliping gets front true and sole
    // false.
    step.frontToeView = row.side == Side::Front;
    step.backToeView = row.side == Side::Sole;
  }
}
