#include "core/PedicureController.hpp"

#include <string>

#include "core/Controller.hpp"
#include "core/LevelController.hpp"
#include "core/StoredKeys.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/CuttableNailView.hpp"
#include "pedicure/BackToeView.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"
#include "pedicure/ToeNailView.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"

PedicureController::PedicureController() {
  // The sole view recognises the blister step by this name.
  const std::pair<PedicureStep*, const char*> names[] = {
      {&LegWashing, "LegWashing"},   {&blisterRemoving, "BlisterRemoving"}, {&calluseRemoving, "CalluseRemoving"},
      {&nailCliping, "NailCliping"}, {&nailShaping, "NailShaping"},         {&nailPaint, "NailPaint"},
      {&uvLighting, "UVLighting"},
  };
  for (const auto& [step, name] : names) step->name = name;
  // Worked on one zoomed toe: shaping and painting; the rest on the whole foot.
  nailShaping.fingerView = true;
  nailPaint.fingerView = true;
  for (PedicureStep* front : {&LegWashing, &nailCliping, &nailShaping, &nailPaint, &uvLighting}) front->frontToeView = true;
  blisterRemoving.backToeView = true;
  calluseRemoving.backToeView = true;
  for (int k = 0; k < 5; ++k) {
    toeFingers[static_cast<size_t>(k)].id = "Toe" + std::to_string(k + 1);
    toeFingers[static_cast<size_t>(k)].fingerIndex = k + 1;
  }
}

void PedicureController::OnEnable() { playerSkin = whiteSkin; }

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
  for (int n = 1; n <= 5; ++n) store.SetInt(StoredKeys::ToeKey(n, "COLOR"), toeFingers[static_cast<size_t>(n - 1)].nailColorIndex);
  for (int n = 1; n <= 5; ++n) store.SetInt(StoredKeys::ToeKey(n, "PATTERN"), toeFingers[static_cast<size_t>(n - 1)].nailPatternIndex);
}

void PedicureController::HideCalluses() {
  BackToeView* back = pedicureView && pedicureView->fullToeView ? pedicureView->fullToeView->backToeView.Get() : nullptr;
  if (!back) return;
  for (auto& callus : back->calluses) {
    if (callus) callus->SetActive(false);
  }
}

void PedicureController::HideBlisters() {
  BackToeView* back = pedicureView && pedicureView->fullToeView ? pedicureView->fullToeView->backToeView.Get() : nullptr;
  if (!back) return;
  for (auto& blister : back->blisterViews) {
    if (blister) blister->SetActive(false);
  }
}

void PedicureController::UpdateStatus() {
  LevelController* lc = Controller::Level();
  Client* client = lc ? lc->GetClient() : nullptr;
  if (!client) return;
  FullToeView* foot = pedicureView ? pedicureView->fullToeView.Get() : nullptr;
  FrontToeView* front = foot ? foot->frontToeView.Get() : nullptr;
  BackToeView* back = foot ? foot->backToeView.Get() : nullptr;
  const bool viewActive = pedicureView && pedicureView->gameObject().ActiveInHierarchy();

  if (client->skinColor == WHITE_SKIN) {
    playerSkin = whiteSkin;
  } else if (client->skinColor == BROWN_SKIN) {
    playerSkin = brownSkin;
  } else if (client->skinColor == BLACK_SKIN) {
    playerSkin = blackSkin;
  }
  if (back && back->backToeSprite) back->backToeSprite->sprite = playerSkin.backToeSkin;
  if (front && front->frontToeSprite) front->frontToeSprite->sprite = playerSkin.frontToeSkin;

  calluseC = 0;
  blisterC = 0;
  for (PedicureStep* s : client->pedicureSteps) {
    if (s->isComplete) {
      if (s->name == blisterRemoving.name) {
        if (viewActive) HideBlisters();
      } else if (s->name == calluseRemoving.name) {
        if (viewActive) HideCalluses();
      } else if (s->name == nailCliping.name) {
        for (ToeFingerStatus& t : toeFingers) t.nailClipped = true;
        if (viewActive && front) {
          for (auto& nail : front->toeNailViews) {
            if (nail && nail->cuttableNailView) nail->cuttableNailView->Cut(false);
          }
        }
      } else if (s->name == nailShaping.name) {
        for (ToeFingerStatus& t : toeFingers) t.nailShaped = true;
      } else if (s->name == nailPaint.name) {
        for (ToeFingerStatus& t : toeFingers) t.isPainted = true;
        BrushController* brush = Controller::Brush();
        const int colors = brush ? static_cast<int>(brush->brushColors.size()) : 0;
        const int patterns = brush ? static_cast<int>(brush->pedicureNailPatterns.size()) : 0;
        engine::Store& store = engine().store();
        for (int n = 1; n <= 5; ++n) {
          const std::string key = StoredKeys::ToeKey(n, "COLOR");
          const int value = store.GetInt(key);
          const bool ok = value >= 0 && (colors == 0 || value < colors);
          if (!ok) engine::Log::Write("Stored " + key + " = " + std::to_string(value) + " names no brush colour; using colour 0");
          toeFingers[static_cast<size_t>(n - 1)].nailColorIndex = ok ? value : 0;
        }
        for (int n = 1; n <= 5; ++n) {
          const std::string key = StoredKeys::ToeKey(n, "PATTERN");
          const int value = store.GetInt(key);
          const bool ok = value >= -1 && (patterns == 0 || value < patterns);
          if (!ok) engine::Log::Write("Stored " + key + " = " + std::to_string(value) + " names no nail pattern; using none");
          toeFingers[static_cast<size_t>(n - 1)].nailPatternIndex = ok ? value : -1;
        }
      }
    }
    if (s->name == calluseRemoving.name) calluseC = 1;
    if (s->name == blisterRemoving.name) blisterC = 1;
    if (front) front->UpdateFrontToe(false);
  }
  if (calluseC == 0) HideCalluses();
  if (blisterC == 0) HideBlisters();
}
