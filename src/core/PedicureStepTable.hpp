#pragma once

#include <array>

#include "core/Step.hpp"
#include "core/ToeFingerStatus.hpp"

class FullToeView;
class PedicureController;

// What each kind of pedicure step means, one row per step record (see ManicureStepTable).
struct PedicureStepRow {
  enum class Side { Front, Sole };

  PedicureStep PedicureController::*record;
  const char* name;
  // Worked on one zoomed toe (true) or the whole foot (false).
  bool fingerView;
  // The side of the foot the step is worked on; the flow slides it into view.
  Side side;
  // The foot as it must look once this step is complete (records and, while the foot scene is
  // shown, its views).
  void (*restore)(PedicureController& pc, FullToeView* foot, bool footShown);
  // The client's list has no such step. Null: nothing.
  void (*absent)(PedicureController& pc, FullToeView* foot);
  // The step still has work on this toe, so its indicator shows. Null: no per-toe work.
  bool (*workLeft)(const ToeFingerStatus& toe);
};

class PedicureStepTable {
 public:
  static const std::array<PedicureStepRow, 7>& Rows();
  static const PedicureStepRow* Find(const PedicureController& pc, const Step* step);
  static void Configure(PedicureController& pc);
};
