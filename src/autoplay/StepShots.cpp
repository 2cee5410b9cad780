/*
 * Decides once per frame whether a picture is due and under which file name. Now reads the place
 * in the game, and BeforeFrame compares it with the remembered one; an empty name means no
 * picture.
 */
#include "autoplay/StepShots.hpp"

#include <cstdio>

#include "core/Controller.hpp"
#include "core/FinalResultView.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "platform/Engine.hpp"

StepShots::Position StepShots::Now() const {
  Position p;
  engine::Store& store = engine_.store();
  p.level = store.GetInt(CONSTANT::GAME_LEVEL);
  const LevelController* lc = Controller::Level();
  if (GlobalData::isPlayingManicure) {
    p.half = 1;
    p.step = store.GetInt(CONSTANT::MANICURE_STEP);
    // Without a level controller or a step the name stays empty, and FileName writes "step"
    // instead.
    if (const Step* s = lc ? lc->GetManicureStep() : nullptr) p.name = s->name;
  } else if (GlobalData::isPlayingPedicure) {
    p.half = 2;
    p.step = store.GetInt(CONSTANT::PEDICURE_STEP);
    if (const Step* s = lc ? lc->GetPedicureStep() : nullptr) p.name = s->name;
  } else if (FinalResultView::instance && FinalResultView::instance->gameObject().ActiveInHierarchy()) {
    // The result has already moved the stored level on: it belongs to the level before.
    p.half = 3;
    p.level -= 1;
    p.name = "FinalResult";
  }
  return p;
}

// Level 3, manicure step 2 named Brush at "mid" gives level03-manicure-2-Brush-mid.png.
std::string StepShots::FileName(const Position& p, const char* moment) {
  char prefix[64];
  static const char* const halves[] = {"", "manicure", "pedicure", "result"};
  if (p.half == 3) {
    std::snprintf(prefix, sizeof prefix, "level%02d-result-", p.level);
    return std::string(prefix) + moment + ".png";
  }
  std::snprintf(prefix, sizeof prefix, "level%02d-%s-%d-", p.level, halves[p.half], p.step);
  return std::string(prefix) + (p.name.empty() ? "step" : p.name) + "-" + moment + ".png";
}

std::string StepShots::BeforeFrame(bool pointerHeld, bool midway) {
  const Position now = Now();
  if (!(now == current_)) {
    // Copied before current_ is overwritten, since the "end" picture is named after the place just
    // left.
    const Position finished = current_;
    current_ = now;
    midTaken_ = false;
    heldFrames_ = 0;
    if (finished.half != 0) return FileName(finished, "end");
  }
  if (current_.half == 0 || midTaken_) return {};
  // A release starts the count again, so 30 frames of unbroken holding are needed when no play
  // reports midway.
  heldFrames_ = pointerHeld ? heldFrames_ + 1 : 0;
  if (midway || heldFrames_ >= 30) {
    midTaken_ = true;
    return FileName(current_, "mid");
  }
  return {};
}
