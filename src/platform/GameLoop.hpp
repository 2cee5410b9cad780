#pragma once

#include <functional>

namespace engine {

class Display;
class Engine;

// The frame loop. With a window it reads the window's events, sleeps while the window is not seen
// (minimised, hidden, in the background: nothing is drawn until an event), paces frames to the
// engine's target rate and can capture the last frame for a screenshot. Headless runs (and
// windows asked for fixed frames) simulate 1/60 s frames as fast as the machine allows. The loop
// ends after `frames` frames, when the game asks to quit, when afterFrame says so or when a quit
// signal arrives: always between frames, after a frame's store commit.
class GameLoop {
 public:
  static constexpr double kHeadlessStep = 1.0 / 60.0;

  struct Options {
    long long frames = -1;  // -1: until the game quits
    // Keep the last of `frames` frames for Display::SaveScreenshot.
    bool captureLastFrame = false;
    // Fixed 1/60 s frames, unpaced, also with a window (the automatic player offscreen).
    bool fixedFrames = false;
  };

  // `display` may be null (headless).
  GameLoop(Engine& engine, Display* display) : engine_(engine), display_(display) {}

  // Runs frames; returns how many ran.
  long long Run(const Options& options);

  // Called right before each frame runs, after its events (the automatic player's input).
  std::function<void()> beforeFrame;
  // Called after every frame; false ends the loop.
  std::function<bool()> afterFrame;
  // Tests: stands in for sleeping until an event while the window is not seen.
  std::function<void()> hiddenWait;
  // Sleeps taken while the window was not seen.
  long long HiddenWaits() const { return hiddenWaits_; }

 private:
  bool Stopping() const;

  Engine& engine_;
  Display* display_;
  long long hiddenWaits_ = 0;
};

}  // namespace engine
