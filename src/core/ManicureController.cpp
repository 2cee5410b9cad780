/*
 * Keeps the five finger records in step with the store and the hand scene. UpdateStatus does the
 * rebuilding: it picks the skin, runs the table's restore function for each completed step in the
 * client's list order, then the absent function for steps the list lacks. Some of those table
 * functions call back into RestoreShapes and RestorePaint, so during that pass stored nail choices
 * are loaded just for steps marked complete. StoreFingerStatus writes the same keys that the two
 * restore methods read.
 */
#include "core/ManicureController.hpp"

#include <string>

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureStepTable.hpp"
#include "core/ManicureView.hpp"
#include "core/StoredKeys.hpp"
#include "manicure/BrushController.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"

// Configure gives the step records their names; ManicureStepTable::Find compares those names, so
// it could match nothing before this has run.
ManicureController::ManicureController() {
  ManicureStepTable::Configure(*this);
  for (int k = 0; k < 5; ++k) {
    handFingers[static_cast<size_t>(k)].id = "Finger" + std::to_string(k + 1);
    handFingers[static_cast<size_t>(k)].fingerIndex = k + 1;
  }
}

void ManicureController::OnEnable() { playerSkin_ = blackSkin; }

// The reference return leaves no way to report a miss. With fingerIndex still 0, before the first
// zoom, callers read and write the record of finger 1.
HandFingerStatus& ManicureController::CurrentFingerStatus() {
  for (HandFingerStatus& f : handFingers) {
    if (f.fingerIndex == fingerIndex) return f;
  }
  return handFingers[0];
}

Step* ManicureController::CurrentManicureStep() const {
  LevelController* lc = Controller::Level();
  return lc ? lc->GetManicureStep() : nullptr;
}

FullHandView* ManicureController::FullHand() const { return manicureView ? manicureView->fullHandView.Get() : nullptr; }

FingerView* ManicureController::CurrentFingerView() const {
  FullHandView* hand = FullHand();
  // fingerIndex is one-based and fingerViews zero-based, so finger 3 reads element 2. The range
  // check also covers index 0 and a hand with fewer than five views.
  if (!hand || fingerIndex < 1 || fingerIndex > static_cast<int>(hand->fingerViews.size())) return nullptr;
  return hand->fingerViews[static_cast<size_t>(fingerIndex - 1)].Get();
}

void ManicureController::StoreFingerStatus() {
  engine::Store& store = engine().store();
  for (int n = 1; n <= 5; ++n) store.SetInt(StoredKeys::FingerKey(n, "SHAPE"), handFingers[static_cast<size_t>(n - 1)].nailShapeIndex);
  for (int n = 1; n <= 5; ++n) store.SetInt(StoredKeys::FingerKey(n, "COLOR"), handFingers[static_cast<size_t>(n - 1)].nailColorIndex);
  // A pattern of -1 (none) is written as it stands; RestorePaint accepts it back.
  for (int n = 1; n <= 5; ++n) store.SetInt(StoredKeys::FingerKey(n, "PATTERN"), handFingers[static_cast<size_t>(n - 1)].nailPatternIndex);
}

void ManicureController::RestoreShapes() {
  engine::Store& store = engine().store();
  for (int n = 1; n <= 5; ++n) {
    HandFingerStatus& f = handFingers[static_cast<size_t>(n - 1)];
    const std::string key = StoredKeys::FingerKey(n, "SHAPE");
    const int value = store.GetInt(key);
    // Unconfigured shapes cannot be checked; a negative index never names a shape.
    const bool valid = value >= 0 && (nails.empty() || value < static_cast<int>(nails.size()));
    // With 8 shapes configured, 0 to 7 are accepted, while 8 or -1 leave the record's shape as it
    // was.
    if (valid) {
      f.nailShapeIndex = value;
    } else {
      engine::Log::Write("Stored " + key + " = " + std::to_string(value) + " names no nail shape; keeping shape " +
                         std::to_string(f.nailShapeIndex));
    }
  }
}

void ManicureController::RestorePaint() {
  engine::Store& store = engine().store();
  BrushController* brush = Controller::Brush();
  // A count of 0 means there is no brush controller or its list is empty. The upper limit is then
  // not checked, as otherwise each stored index would be rejected and lost from the record.
  const int colors = brush ? static_cast<int>(brush->brushColors.size()) : 0;
  const int patterns = brush ? static_cast<int>(brush->manicureNailPatterns.size()) : 0;
  for (int n = 1; n <= 5; ++n) {
    HandFingerStatus& f = handFingers[static_cast<size_t>(n - 1)];
    const std::string key = StoredKeys::FingerKey(n, "COLOR");
    const int value = store.GetInt(key);
    if (value >= 0 && (colors == 0 || value < colors)) {
      f.nailColorIndex = value;
    } else {
      engine::Log::Write("Stored " + key + " = " + std::to_string(value) + " names no brush colour; using colour 0");
      f.nailColorIndex = 0;
    }
  }
  for (int n = 1; n <= 5; ++n) {
    HandFingerStatus& f = handFingers[static_cast<size_t>(n - 1)];
    const std::string key = StoredKeys::FingerKey(n, "PATTERN");
    const int value = store.GetInt(key);
    // The lower limit is -1 here because that value means no pattern. With 6 patterns, -1 to 5
    // pass and 6 becomes -1.
    if (value >= -1 && (patterns == 0 || value < patterns)) {
      f.nailPatternIndex = value;
    } else {
      engine::Log::Write("Stored " + key + " = " + std::to_string(value) + " names no nail pattern; using none");
      f.nailPatternIndex = -1;
    }
  }
}

void ManicureController::UpdateStatus() {
  LevelController* lc = Controller::Level();
  Client* client = lc ? lc->GetClient() : nullptr;
  if (!client) return;
  ManicureView* view = manicureView.Get();
  // The hand may be null here: the table functions still bring the records up to date and skip the
  // views.
  FullHandView* hand = view ? view->fullHandView.Get() : nullptr;
  const bool viewActive = view && view->gameObject().ActiveInHierarchy();

  // A skin name that matches none of the three keeps the skin chosen before.
  if (client->skinColor == WHITE_SKIN) {
    playerSkin_ = whiteSkin;
  } else if (client->skinColor == BROWN_SKIN) {
    playerSkin_ = brownSkin;
  } else if (client->skinColor == BLACK_SKIN) {
    playerSkin_ = blackSkin;
  }
  if (hand && hand->handSprite) hand->handSprite->sprite = playerSkin_.hand;

  auto inList = [client](const ManicureStep& record) {
    for (const ManicureStep* s : client->manicureSteps) {
      if (IsStep(s, record)) return true;
    }
    return false;
  };
  cutticleC = inList(cuticleRemoving) ? 1 : 0;
  hangNailC = inList(hangnailRemoving) ? 1 : 0;
  for (ManicureStep* s : client->manicureSteps) {
    const ManicureStepRow* row = ManicureStepTable::Find(*this, s);
    // Restoring comes before the finger refresh, so the refresh sees the new records. Steps not
    // yet complete leave the records untouched.
    if (row && s->isComplete) row->restore(*this, hand, viewActive);
    if (hand) hand->UpdateFingers(true);
  }
  // A client without the step has nothing to remove.
  for (const ManicureStepRow& row : ManicureStepTable::Rows()) {
    // For example, a client without the cuticle step gets cuticleStage 2 on each finger, so that
    // no finger counts as having cuticle work left.
    if (row.absent && !inList(this->*row.record)) row.absent(*this, hand);
  }
}
