/*
 * Keeps the five toe records in line with the store and the foot scene. UpdateStatus chooses the
 * skin for both sides of the foot, runs the restore function of each completed step in the
 * client's list order, and then the absent function for steps the list lacks. StoreFingerStatus
 * and RestorePaint share one set of keys, colour and pattern per toe; nail shapes are not stored
 * for toes. Lookups by toe depend on fingerIndex, which is one-based and 0 until a toe has been
 * zoomed.
 */
#include "core/PedicureController.hpp"

#include <string>

#include "core/Controller.hpp"
#include "core/LevelController.hpp"
#include "core/PedicureStepTable.hpp"
#include "core/StoredKeys.hpp"
#include "manicure/BrushController.hpp"
#include "pedicure/BackToeView.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"

PedicureController::PedicureController() {
  // The step records take their names from the table here, before any lookup through
  // PedicureStepTable::Find.
  PedicureStepTable::Configure(*this);
  for (int k = 0; k < 5; ++k) {
    toeFingers[static_cast<size_t>(k)].id = "Toe" + std::to_string(k + 1);
    toeFingers[static_cast<size_t>(k)].fingerIndex = k + 1;
  }
}

// A starting skin only; UpdateStatus replaces it once there is a client with a known skin name.
void PedicureController::OnEnable() { playerSkin = whiteSkin; }

// Unlike the manicure's CurrentFingerStatus, this does not fall back to the first record, so
// callers have to check for null.
ToeFingerStatus* PedicureController::CurrentToeFingerStatus() {
  for (ToeFingerStatus& t : toeFingers) {
    if (t.fingerIndex == fingerIndex) return &t;
  }
  return nullptr;
}

PedicureStep* PedicureController::CurrentPedicureStep() const {
  LevelController* lc = Controller::Level();
  return lc ? lc->GetPedicureStep() : nullptr;
}

void PedicureController::StoreFingerStatus() {
  engine::Store& store = engine().store();
  // Toe n lives at position n - 1, an order the constructor sets up and the loops here rely on.
  for (int n = 1; n <= 5; ++n) store.SetInt(StoredKeys::ToeKey(n, "COLOR"), toeFingers[static_cast<size_t>(n - 1)].nailColorIndex);
  for (int n = 1; n <= 5; ++n) store.SetInt(StoredKeys::ToeKey(n, "PATTERN"), toeFingers[static_cast<size_t>(n - 1)].nailPatternIndex);
}

void PedicureController::RestorePaint() {
  BrushController* brush = Controller::Brush();
  // A count of 0, from a missing brush controller or an empty list, turns off the upper limit
  // below, so stored choices are kept rather than reset.
  const int colors = brush ? static_cast<int>(brush->brushColors.size()) : 0;
  const int patterns = brush ? static_cast<int>(brush->pedicureNailPatterns.size()) : 0;
  engine::Store& store = engine().store();
  for (int n = 1; n <= 5; ++n) {
    const std::string key = StoredKeys::ToeKey(n, "COLOR");
    const int value = store.GetInt(key);
    // With 12 colours, 0 to 11 pass; 12 or -1 is logged and becomes colour 0.
    const bool ok = value >= 0 && (colors == 0 || value < colors);
    if (!ok) engine::Log::Write("Stored " + key + " = " + std::to_string(value) + " names no brush colour; using colour 0");
    toeFingers[static_cast<size_t>(n - 1)].nailColorIndex = ok ? value : 0;
  }
  for (int n = 1; n <= 5; ++n) {
    const std::string key = StoredKeys::ToeKey(n, "PATTERN");
    const int value = store.GetInt(key);
    // Here -1 passes too, since it stands for no pattern.
    const bool ok = value >= -1 && (patterns == 0 || value < patterns);
    if (!ok) engine::Log::Write("Stored " + key + " = " + std::to_string(value) + " names no nail pattern; using none");
    // The record is written in either case, so a rejected value also clears whatever pattern the
    // toe had before.
    toeFingers[static_cast<size_t>(n - 1)].nailPatternIndex = ok ? value : -1;
  }
}

void PedicureController::UpdateStatus() {
  LevelController* lc = Controller::Level();
  Client* client = lc ? lc->GetClient() : nullptr;
  if (!client) return;
  // Each link of this chain may be unset. Front and back are checked separately, so one side of
  // the foot can be updated without the other.
  FullToeView* foot = pedicureView ? pedicureView->fullToeView.Get() : nullptr;
  FrontToeView* front = foot ? foot->frontToeView.Get() : nullptr;
  BackToeView* back = foot ? foot->backToeView.Get() : nullptr;
  const bool viewActive = pedicureView && pedicureView->gameObject().ActiveInHierarchy();

  // An unknown skin name leaves playerSkin as it was.
  if (client->skinColor == WHITE_SKIN) {
    playerSkin = whiteSkin;
  } else if (client->skinColor == BROWN_SKIN) {
    playerSkin = brownSkin;
  } else if (client->skinColor == BLACK_SKIN) {
    playerSkin = blackSkin;
  }
  if (back && back->backToeSprite) back->backToeSprite->sprite = playerSkin.backToeSkin;
  if (front && front->frontToeSprite) front->frontToeSprite->sprite = playerSkin.frontToeSkin;

  auto inList = [client](const PedicureStep& record) {
    for (const PedicureStep* s : client->pedicureSteps) {
      if (IsStep(s, record)) return true;
    }
    return false;
  };
  calluseC = inList(calluseRemoving) ? 1 : 0;
  blisterC = inList(blisterRemoving) ? 1 : 0;
  for (PedicureStep* s : client->pedicureSteps) {
    const PedicureStepRow* row = PedicureStepTable::Find(*this, s);
    // The restore runs before the front view is refreshed, so the refresh works from the rebuilt
    // records. The foot may be null here, and viewActive tells the restore function whether the
    // scene is on screen.
    if (row && s->isComplete) row->restore(*this, foot, viewActive);
    if (front) front->UpdateFrontToe(false);
  }
  // A client without the step has none of them.
  for (const PedicureStepRow& row : PedicureStepTable::Rows()) {
    // Runs after the completed steps have been restored, and only for rows that have an absent
    // function and whose record is not in the client's list.
    if (row.absent && !inList(this->*row.record)) row.absent(*this, foot);
  }
}
