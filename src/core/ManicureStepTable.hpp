#pragma once

#include <array>

#include "core/HandFingerStatus.hpp"
#include "core/Step.hpp"

class FullHandView;
class ManicureController;

// What each kind of manicure step means, one row per step record: the only place that knows a
// step by what it does. The controller names and configures its records from it, the status
// restore and the finger indicators read it, the scene layout hangs the tools and panels on the
// records it lists.
struct ManicureStepRow {
  ManicureStep ManicureController::*record;
  const char* name;
  // Worked on one zoomed finger (true) or the whole hand (false).
  bool fingerView;
  // The hand as it must look (records and, while the hand scene is shown, its views) once this
  // step is complete: a resumed manicure or the final result rebuilds the hand from these.
  void (*restore)(ManicureController& mc, FullHandView* hand, bool handShown);
  // The client's list has no such step: what she does not need is already done. Null: nothing.
  void (*absent)(ManicureController& mc, FullHandView* hand);
  // The step still has work on this finger, so its indicator shows. Null: no per-finger work.
  bool (*workLeft)(const HandFingerStatus& finger);
};

class ManicureStepTable {
 public:
  static const std::array<ManicureStepRow, 7>& Rows();
  // The row of `step`, matched by name against the controller's records; null for none.
  static const ManicureStepRow* Find(const ManicureController& mc, const Step* step);
  // Names and views of the controller's records, from the rows.
  static void Configure(ManicureController& mc);
};
