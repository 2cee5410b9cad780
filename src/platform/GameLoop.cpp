/*
 * Runs engine frames until the frame limit, a quit request, a quit signal or afterFrame ends the
 * loop. With a display, each pass pumps events, waits while hidden and only then takes its delta
 * from frame pacing. Without one, the delta stays at the fixed step.
 */
#include "platform/GameLoop.hpp"

#include "platform/Display.hpp"
#include "platform/Engine.hpp"
#include "platform/QuitSignals.hpp"

namespace engine {
namespace {
// Long enough to cost nothing, short enough that a quit signal is seen at once.
constexpr int kHiddenWaitMs = 250;
}  // namespace

bool GameLoop::Stopping() const { return engine_.QuitRequested() || QuitSignals::Requested(); }

long long GameLoop::Run(const Options& options) {
  long long frame = 0;
  while ((options.frames < 0 || frame < options.frames) && !Stopping()) {
    double delta = kHeadlessStep;
    if (display_) {
      display_->PumpEvents(engine_);
      while (display_->IsHidden() && !Stopping()) {
        ++hiddenWaits_;
        if (hiddenWait) {
          hiddenWait();
        } else {
          display_->WaitForEvent(kHiddenWaitMs);
        }
        display_->PumpEvents(engine_);
      }
      // A quit can arrive during the pumping or the hidden wait; leaving here keeps one more frame
      // from running.
      if (Stopping()) break;
      if (!options.fixedFrames) delta = display_->WaitFrame(engine_.time().targetFrameRate);
      // With frames = 10 this holds at frame 9; with frames = -1 it compares with -2 and never
      // holds.
      if (options.captureLastFrame && frame == options.frames - 1) display_->CaptureNextFrame();
    }
    if (beforeFrame) beforeFrame();
    engine_.Frame(delta);
    ++frame;
    if (afterFrame && !afterFrame()) break;
  }
  return frame;
}

}  // namespace engine
