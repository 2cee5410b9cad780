#pragma once

namespace engine {

class Engine;

// A subsystem that joins the frame loop (rendering, UI events, audio, particles). Each hook runs
// at a fixed point of the frame order; see Engine::Frame.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // After input and time, before the first-frame and per-frame calls (UI pointer events).
  virtual void AfterInput(Engine&) {}
  // After the late per-frame calls, before rendering (animators, particles, audio bookkeeping).
  virtual void AfterLateUpdate(Engine&) {}
  virtual void Render(Engine&) {}
};

}  // namespace engine
