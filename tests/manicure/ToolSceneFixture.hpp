#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/LevelController.hpp"
#include "core/PedicureController.hpp"
#include "layout/GameSceneFixture.hpp"
#include "layout/PageLayout.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/PoolerView.hpp"
#include "manicure/ToolPoolerView.hpp"
#include "manicure/UIManicureView.hpp"
#include "pedicure/FrontToeView.hpp"
#include "pedicure/FullToeView.hpp"
#include "pedicure/PedicureView.hpp"
#include "pedicure/ToeNailView.hpp"
#include "platform/Haptics.hpp"

// The game scene with Emma's manicure or pedicure started at a stored step, and a finger that
// works the tools through the input queue. Frames here last exactly one physics step of kStep seconds (a
// power of two, so held time adds up exactly).
struct ToolSceneFixture : GameSceneFixture {
  static constexpr double kStep = 1.0 / 32.0;

  // Emma's manicure: 1 sanitising, 2 clipping, 3 shaping, 4 painting, 5 the lamp.
  void StartAt(int manicureStep) {
    seed = [manicureStep](engine::Store& s) { s.SetInt("MANICURE_STEP", manicureStep); };
    Begin();
  }
  // Emma's pedicure, her manicure done: 1 the basin, 2 clipping, 3 shaping, 4 painting, 5 the lamp.
  void StartPedicureAt(int pedicureStep) {
    seed = [pedicureStep](engine::Store& s) {
      s.SetInt("MANICURE_STEP", 6);
      s.SetInt("MANICURE_COMPLETE", 1);
      s.SetInt("PEDICURE_STEP", pedicureStep);
    };
    Begin();
  }
  void Begin() {
    Start();
    PressPlay();
    ASSERT_TRUE(CurrentPage() == PageLayout::kManicure || CurrentPage() == PageLayout::kPedicure) << CurrentPage();
    // Whole-hand (whole-foot) tools are laid out when the camera (the foot) has arrived.
    Seconds(1.2);
    engine->time().fixedDeltaTime = kStep;
    engine::Haptics::ClearRecent();
  }

  // Loads the game scene again (the store carries over) and presses Play on the new menu.
  void Restart() {
    engine->time().fixedDeltaTime = 0.02;
    engine->LoadScene(GameScene::kIndex);
    Frame();
    Frame();
    PressPlay();
    Seconds(1.2);
    engine->time().fixedDeltaTime = kStep;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(kStep);
  }

  engine::GameObject* Tool(size_t i = 0) {
    return PoolerView::instance ? PoolerView::instance->toolPoolerView->ToolAt(i) : nullptr;
  }
  template <class T>
  T* ToolView(size_t i = 0) {
    engine::GameObject* tool = Tool(i);
    return tool ? tool->GetComponent<T>() : nullptr;
  }

  glm::vec2 ScreenOf(glm::vec3 world) { return glm::vec2(Camera().WorldToScreen(world)); }

  // The finger lands on the tool's grip (its origin) and holds it.
  void Grab(engine::GameObject& tool) {
    pointer = ScreenOf(tool.transform().Position());
    engine->input().PushPointerDown(pointer);
    Steps(1);
  }
  void MovePointer(glm::vec2 screen) {
    pointer = screen;
    engine->input().PushPointerMove(pointer);
  }
  void Release() {
    engine->input().PushPointerUp(pointer);
    Steps(1);
  }
  // Holds the tool for `steps` physics steps so that its point `tip` comes onto `world`: each
  // step the finger aims at `world` less the tip's offset from the tool's origin as it is then.
  void HoldTipOn(engine::GameObject& tool, engine::Transform& tip, glm::vec3 world, int steps) {
    for (int i = 0; i < steps; ++i) {
      const glm::vec3 offset = tip.Position() - tool.transform().Position();
      MovePointer(ScreenOf(world - glm::vec3(glm::vec2(offset), 0.0f)));
      Steps(1);
    }
  }

  // A point of finger k's long nail, in its nail box (0.6 x 1.2, pivot at the centre).
  glm::vec3 NailPoint(int k, glm::vec2 inBox) {
    return Finger(k).cuttableNailView->transform().TransformPoint(glm::vec3(inBox, 0.0f));
  }

  PedicureController& Pedicure() { return *Controller::Pedicure(); }
  FrontToeView& Front() { return *Pedicure().pedicureView->fullToeView->frontToeView; }
  ToeNailView& Toe(int k) { return *Front().toeNailViews[static_cast<size_t>(k)]; }
  // A point of toe k's long nail, in its nail box.
  glm::vec3 ToeNailPoint(int k, glm::vec2 inBox) {
    return Toe(k).cuttableNailView->transform().TransformPoint(glm::vec3(inBox, 0.0f));
  }

  int SuccessPulses() const {
    int n = 0;
    for (const engine::HapticPulse& p : engine::Haptics::Recent()) n += p.kind == engine::HapticKind::Success ? 1 : 0;
    return n;
  }

  glm::vec2 pointer{0.0f};
};
