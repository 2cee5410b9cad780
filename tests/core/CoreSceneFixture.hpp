#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/Controller.hpp"
#include "core/FinalResultView.hpp"
#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/GameController.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureStepTable.hpp"
#include "core/ManicureView.hpp"
#include "core/NailView.hpp"
#include "core/PedicureController.hpp"
#include "layout/GameSceneFixture.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/CuticleView.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/DartView.hpp"
#include "manicure/HangnailsView.hpp"
#include "manicure/PoolerView.hpp"
#include "manicure/ToolPoolerView.hpp"
#include "platform/Camera.hpp"
#include "platform/Collider2D.hpp"
#include "platform/SpriteRenderer.hpp"

// The game scene as the game builds it, with the parts the core tests work on at hand: the
// controller hub and its sub-controllers, the camera, the hand scene with its fingers and germ
// marks, the tool pool and the final result view. One seam is replaced: every manicure step gets
// one tool that counts its copies, so a test sees when tools are laid out.
struct CoreSceneFixture : GameSceneFixture {
  Controller* hub = nullptr;
  GameController* game = nullptr;
  LevelController* level = nullptr;
  ManicureController* manicure = nullptr;
  PedicureController* pedicure = nullptr;
  BrushController* brush = nullptr;
  engine::Camera* camera = nullptr;
  ManicureView* view = nullptr;
  FullHandView* hand = nullptr;
  std::array<FingerView*, 5> fingers{};
  std::vector<DartView*> darts;
  ToolPoolerView* pooler = nullptr;
  FinalResultView* result = nullptr;
  // Copies of the test tool made so far (to be shown: not those only prepared).
  int toolsMade = 0;

  // Builds and loads the scene, then runs one frame so every first-frame call has run.
  void Load() {
    replaceSeams = [this](engine::Scene& s) { ReplaceSeams(s); };
    Start();
    FindParts();
  }

  // Enough for the camera's move between the hand and a finger to land, whichever way.
  void SettleCamera() { Seconds(view->animTime + 0.2); }

  // Taps finger k's tip, one frame down and one up.
  void TapFinger(const FingerView& fv) { Tap(FingertipOnScreen(fv.index - 1)); }

 private:
  void ReplaceSeams(engine::Scene& s) {
    auto* mc = s.FindComponent<ManicureController>(true);
    ASSERT_NE(mc, nullptr);
    // Copies made inactive are measured for their art and destroyed at once: no tool is shown.
    engine::Template tool{"TestTool", [this](engine::GameObject& copy) { toolsMade += copy.ActiveInHierarchy() ? 1 : 0; }};
    for (const ManicureStepRow& row : ManicureStepTable::Rows()) (mc->*row.record).tools = {tool};
  }

  void FindParts() {
    hub = Controller::instance.Get();
    ASSERT_NE(hub, nullptr);
    game = Controller::Game();
    level = Controller::Level();
    manicure = Controller::Manicure();
    pedicure = Controller::Pedicure();
    brush = Controller::Brush();
    camera = engine::Camera::Main();
    ASSERT_TRUE(game && level && manicure && pedicure && brush && camera);
    view = manicure->manicureView.Get();
    ASSERT_NE(view, nullptr);
    hand = view->fullHandView.Get();
    ASSERT_NE(hand, nullptr);
    for (size_t k = 0; k < fingers.size(); ++k) fingers[k] = hand->fingerViews[k].Get();
    darts.clear();
    for (const auto& d : hand->handDarts) darts.push_back(d.Get());
    ASSERT_TRUE(PoolerView::instance);
    pooler = PoolerView::instance->toolPoolerView.Get();
    result = game->finalResultView.Get();
  }
};
