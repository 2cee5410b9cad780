#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/GlobalData.hpp"
#include "layout/GameSceneFixture.hpp"
#include "manicure/PoolerView.hpp"
#include "manicure/ToolPoolerView.hpp"
#include "platform/Transform.hpp"

// The real game scene at one client's manicure step, with a player's finger that holds a tool and
// steers its working point onto a target, one physics step (0.02 s) per frame.
struct ToolStepFixture : GameSceneFixture {
  static constexpr double kStep = 0.02;

  // Loads the scene at `level` / `client` (0 Emma … 4 Olivia) / stored manicure step and
  // presses Play.
  void StartAt(int level, int client, int manicureStep) {
    seed = [=](engine::Store& s) {
      s.SetInt("GAME_LEVEL", level);
      s.SetInt("CLIENT_INDEX", client);
      s.SetInt("MANICURE_STEP", manicureStep);
    };
    Start();
    PressPlay();
    // The camera settles on the whole hand; only then are the fingers tap targets.
    Seconds(1.0);
  }

  // Loads the scene again from the same store (a restart) and presses Play.
  void Restart() {
    engine->LoadScene(GameScene::kIndex);
    Frame();
    Frame();
    PressPlay();
    Seconds(1.0);
  }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine->Frame(kStep);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }

  glm::vec2 Screen(glm::vec3 world) { return glm::vec2(Camera().WorldToScreen(world)); }

  // A tap on finger k's fingertip, and the zoom onto it (the tools rise 0.5 s after it lands).
  void TapFinger(int k) {
    Tap(Screen(Finger(k).transform().TransformPoint({0.0f, -0.4f, 0.0f})));
    Seconds(1.8);
  }

  // The tool standing at pool point i, or null.
  engine::GameObject* ToolAt(size_t i) {
    ToolPoolerView* pool = PoolerView::instance ? PoolerView::instance->toolPoolerView.Get() : nullptr;
    return pool ? pool->ToolAt(i) : nullptr;
  }

  // The finger lands on the tool's grip: the press picks it up (the first drag step comes in the
  // next physics step).
  void Grab(engine::GameObject& tool) {
    engine->input().PushPointerDown(Screen(tool.transform().Position()));
    Step();
  }
  void Release() {
    engine->input().PushPointerUp(engine->input().PointerPosition());
    Step();
  }
  // One physics step with the finger where the tool's working point `tip` lands on `target`:
  // the tool trails the finger, so the aim is taken from where the tip is now.
  void Steer(engine::GameObject& tool, const engine::Transform& tip, glm::vec2 target) {
    const glm::vec2 offset = glm::vec2(tip.Position()) - glm::vec2(tool.transform().Position());
    engine->input().PushPointerMove(Screen(glm::vec3(target - offset, 0.0f)));
    Step();
  }
  // Steers until `done` holds; false when it has not after `maxSteps`.
  bool SteerUntil(engine::GameObject& tool, const engine::Transform& tip, glm::vec2 target,
                  const std::function<bool()>& done, int maxSteps = 400) {
    engine::Handle<engine::GameObject> alive(&tool);
    for (int i = 0; i < maxSteps; ++i) {
      if (done()) return true;
      if (!alive) return false;
      Steer(tool, tip, target);
    }
    return done();
  }

  int StoredManicureStep() { return store->GetInt("MANICURE_STEP"); }
  int StageFinishes(int stage) {
    int n = 0;
    for (const auto& e : Analytics("stage_finish")) n += e["params"]["stage"] == stage ? 1 : 0;
    return n;
  }
};
