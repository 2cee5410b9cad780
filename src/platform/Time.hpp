#pragma once

namespace engine {

// The engine's clock. All game time comes from here (never from the OS), so tests can drive a
// fake clock by choosing each frame's duration. Seconds throughout.
struct Time {
  // Scaled duration of the current frame; inside a physics step it reads as the fixed step.
  double deltaTime = 0.0;
  double unscaledDeltaTime = 0.0;
  // Scaled and unscaled time since start.
  double time = 0.0;
  double unscaledTime = 0.0;
  // The fixed physics step.
  double fixedDeltaTime = 0.02;
  double timeScale = 1.0;
  // No frame counts as longer than this (before scaling), so a stall cannot flood the physics.
  double maximumDeltaTime = 1.0 / 3.0;
  // Frames per second the loop aims for with a real clock; <= 0 means as fast as possible.
  int targetFrameRate = 60;
  long long frameCount = 0;
  bool inPhysicsStep = false;

  float DeltaTime() const { return static_cast<float>(inPhysicsStep ? fixedDeltaTime * timeScale : deltaTime); }
};

}  // namespace engine
