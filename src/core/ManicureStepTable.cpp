/*
 * Maps each manicure step record to its name, its view mode and the functions that rebuild a
 * completed step, settle a step the client does not need, or tell whether a finger still has work.
 * Rows refer to records by pointer to member, so one shared table serves whichever controller is
 * passed in. Configure copies the names into a controller's records and Find compares against them
 * later, so Configure has to come first. The restore functions change the records even without a
 * hand, and touch views only where there is one.
 */
#include "core/ManicureStepTable.hpp"

#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/ManicureController.hpp"
#include "manicure/CuticleView.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/DartView.hpp"
#include "manicure/HangnailsView.hpp"

namespace {

template <class Apply>
void ForEachFinger(FullHandView* hand, Apply&& apply) {
  // Lets callers pass a null hand; unset views are skipped one by one below.
  if (!hand) return;
  for (auto& fv : hand->fingerViews) {
    if (fv) apply(*fv);
  }
}

template <class Apply>
void ForEachRecord(ManicureController& mc, Apply&& apply) {
  for (HandFingerStatus& f : mc.handFingers) apply(f);
}

void HideCuticles(FullHandView* hand) {
  ForEachFinger(hand, [](FingerView& fv) {
    if (fv.cuticleView) fv.cuticleView->gameObject().SetActive(false);
  });
}

void HideHangnails(FullHandView* hand) {
  ForEachFinger(hand, [](FingerView& fv) {
    if (fv.hangnailsView) fv.hangnailsView->gameObject().SetActive(false);
  });
}

void RestoreSanitized(ManicureController&, FullHandView* hand, bool shown) {
  // Sanitising leaves nothing in the finger records, so there is nothing to rebuild while the hand
  // is off screen.
  if (!shown || !hand) return;
  for (auto& dart : hand->handDarts) {
    if (dart) dart->gameObject().SetActive(false);
  }
  if (hand->sanitizeIndicator) hand->sanitizeIndicator->SetActive(false);
}

void NoCuticles(ManicureController& mc, FullHandView* hand) {
  // Stage 2 is the finished value: the row's workLeft test counts a finger as open while its stage
  // is below 2.
  ForEachRecord(mc, [](HandFingerStatus& f) { f.cuticleStage = 2; });
  HideCuticles(hand);
}

void RestoreCuticles(ManicureController& mc, FullHandView* hand, bool shown) {
  ForEachRecord(mc, [](HandFingerStatus& f) { f.cuticleStage = 2; });
  // Same records as NoCuticles, but here the views change only while the hand is shown.
  if (shown) HideCuticles(hand);
}

void RestoreClipped(ManicureController& mc, FullHandView* hand, bool shown) {
  // The records are set before the check on shown, so clipping counts as done even when the nails
  // themselves are not cut yet.
  ForEachRecord(mc, [](HandFingerStatus& f) { f.nailClipped = true; });
  if (!shown) return;
  ForEachFinger(hand, [](FingerView& fv) {
    if (fv.cuttableNailView) fv.cuttableNailView->Cut(false);
  });
}

void RestoreShaped(ManicureController& mc, FullHandView*, bool) {
  ForEachRecord(mc, [](HandFingerStatus& f) { f.nailShaped = true; });
  // The flag only says that shaping is done; which shape each nail got comes from the store.
  mc.RestoreShapes();
}

// Loose skin is gone whether or not the hand is on screen: the views hide at once.
void NoHangnails(ManicureController& mc, FullHandView* hand) {
  HideHangnails(hand);
  // True means the finger is finished, not that a hangnail is present: the row's workLeft test is
  // !hangNail.
  ForEachRecord(mc, [](HandFingerStatus& f) { f.hangNail = true; });
}

void RestoreHangnails(ManicureController& mc, FullHandView* hand, bool) { NoHangnails(mc, hand); }

void RestorePainted(ManicureController& mc, FullHandView*, bool) {
  ForEachRecord(mc, [](HandFingerStatus& f) { f.isPainted = true; });
  // Loads colour and pattern for all five records, matching the flag just set on each.
  mc.RestorePaint();
}

// UpdateStatus calls restore without a null check, so a step with nothing to rebuild still needs a
// function here. Only absent and workLeft may be null.
void RestoreNothing(ManicureController&, FullHandView*, bool) {}

}  // namespace

// The table is a local static, built on the first call, so it is ready whenever a controller's
// constructor asks for it. Each row lists record, name, fingerView, restore, absent and workLeft,
// in that order.
const std::array<ManicureStepRow, 7>& ManicureStepTable::Rows() {
  // Names are unique within the procedure. Sanitising, clipping and the lamp work on the whole
  // hand; cuticles, shaping, hangnails and paint one zoomed nail at a time.
  static const std::array<ManicureStepRow, 7> rows = {{
      {&ManicureController::handSanitize, "HandSanitize", false, RestoreSanitized, nullptr, nullptr},
      {&ManicureController::cuticleRemoving, "CuticleRemoving", true, RestoreCuticles, NoCuticles,
       [](const HandFingerStatus& f) { return f.cuticleStage < 2; }},
      {&ManicureController::nailCliping, "NailCliping", false, RestoreClipped, nullptr,
       [](const HandFingerStatus& f) { return !f.nailClipped; }},
      {&ManicureController::nailShaping, "NailShaping", true, RestoreShaped, nullptr,
       [](const HandFingerStatus& f) { return !f.nailShaped; }},
      {&ManicureController::hangnailRemoving, "HangnailRemoving", true, RestoreHangnails, NoHangnails,
       [](const HandFingerStatus& f) { return !f.hangNail; }},
      {&ManicureController::nailPaint, "NailPaint", true, RestorePainted, nullptr,
       [](const HandFingerStatus& f) { return !f.isPainted; }},
      {&ManicureController::uvLighting, "UVLighting", false, RestoreNothing, nullptr, nullptr},
  }};
  return rows;
}

// Comparing names rather than addresses lets a step object from a client's list find the row of
// the controller's own record. The returned pointer stays valid, since the table is static.
const ManicureStepRow* ManicureStepTable::Find(const ManicureController& mc, const Step* step) {
  if (!step) return nullptr;
  for (const ManicureStepRow& row : Rows()) {
    if ((mc.*row.record).name == step->name) return &row;
  }
  return nullptr;
}

void ManicureStepTable::Configure(ManicureController& mc) {
  for (const ManicureStepRow& row : Rows()) {
    ManicureStep& step = mc.*row.record;
    step.name = row.name;
    step.fingerView = row.fingerView;
  }
}
