#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/CameraController.hpp"
#include "core/Controller.hpp"
#include "core/FinalResultView.hpp"
#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "core/NailView.hpp"
#include "core/PedicureController.hpp"
#include "manicure/BrushController.hpp"
#include "manicure/CuticleView.hpp"
#include "manicure/CuttableNailView.hpp"
#include "manicure/DartView.hpp"
#include "manicure/DragController.hpp"
#include "manicure/HangnailsView.hpp"
#include "manicure/PoolerView.hpp"
#include "manicure/ToolPoolerView.hpp"
#include "platform/Camera.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/EventLog.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryStore.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/SpriteRenderer.hpp"
#include "services/AnalyticsService.hpp"
#include "services/SocialAppEvents.hpp"

// A small game scene: the controller hub with its sub-controllers, and on request the hand
// scene (camera, five fingers with their colliders, nails, cuticles, hangnails, darts, a tool
// pool) and a final result view. The store is seeded before the scene loads.
struct CoreSceneFixture : ::testing::Test {
  engine::MemoryStore* store = nullptr;
  std::unique_ptr<engine::Engine> engine;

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
  bool withHandScene = false;
  bool withResultView = false;
  // Counts copies of the test tool template.
  int toolsMade = 0;

  void SetUp() override {
    GlobalData::isPlayingManicure = GlobalData::isPlayingPedicure = false;
    GlobalData::isInGamePlay = GlobalData::isReviveTaken = false;
    engine::EventLog::Close();
    engine::EventLog::Clear();
    SocialAppEvents::ResetForTests();
    engine::Log::SetQuiet(true);
    auto memory = std::make_unique<engine::MemoryStore>();
    store = memory.get();
    engine = std::make_unique<engine::Engine>(std::move(memory), 1234u);
  }

  void TearDown() override {
    engine.reset();
    engine::EventLog::Close();
    engine::Log::SetQuiet(false);
  }

  // Builds and loads the scene, then runs one frame so every first-frame call has run.
  void Load() {
    engine->RegisterScene(0, [this](engine::Scene& s) { Build(s); });
    engine->LoadSceneNow(0);
    Frame();
  }

  void Frame(double dt = 0.02) { engine->Frame(dt); }
  void Frames(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) Frame(0.05);
  }

  std::vector<nlohmann::ordered_json> Analytics() const {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& e : engine::EventLog::Events()) {
      if (e["sdk"] == "analytics") out.push_back(e);
    }
    return out;
  }

  void CompleteCurrentManicureStep() { level->GetManicureStep()->isComplete = true; }
  void CompleteCurrentPedicureStep() { level->GetPedicureStep()->isComplete = true; }

 private:
  void Build(engine::Scene& s) {
    auto& root = s.CreateObject("Controller");
    hub = &root.AddComponent<Controller>();
    game = &s.CreateObject("Game", root).AddComponent<GameController>();
    s.CreateObject("Camera", root).AddComponent<CameraController>();
    level = &s.CreateObject("Level", root).AddComponent<LevelController>();
    manicure = &s.CreateObject("Manicure", root).AddComponent<ManicureController>();
    pedicure = &s.CreateObject("Pedicure", root).AddComponent<PedicureController>();
    brush = &s.CreateObject("Brush", root).AddComponent<BrushController>();
    s.CreateObject("Drag", root).AddComponent<DragController>();
    s.CreateObject("Analytics", root).AddComponent<AnalyticsService>();
    brush->brushColors = {engine::ColorFromHex(0xFF0000u), engine::ColorFromHex(0x00FF00u), engine::ColorFromHex(0x0000FFu)};
    brush->manicureNailPatterns = {{"pattern_a.svg"}, {"pattern_b.svg"}};
    brush->pedicureNailPatterns = {{"toe_pattern_a.svg"}};
    manicure->nails = {{"nail_round.svg"}, {"nail_square.svg"}, {"nail_oval.svg"}};
    manicure->whiteSkin.hand = {"hand.svg", 0};
    manicure->brownSkin.hand = {"hand.svg", 1};
    manicure->blackSkin.hand = {"hand.svg", 2};
    if (withHandScene) BuildHand(s);
    if (withResultView) {
      auto& r = s.CreateObject("Result");
      result = &r.AddComponent<FinalResultView>();
      game->finalResultView = result;
    }
  }

  void BuildHand(engine::Scene& s) {
    auto& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    camera = &cam.AddComponent<engine::Camera>();

    auto& poolRoot = s.CreateObject("Pool");
    auto& pv = poolRoot.AddComponent<PoolerView>();
    pooler = &poolRoot.AddComponent<ToolPoolerView>();
    pv.toolPoolerView = pooler;
    auto& point = s.CreateObject("Point0", poolRoot);
    point.transform().SetLocalPosition({0, -3, 0});
    pooler->poolPoints = {&point.transform()};
    // Every step gets the same recognisable tool so the test can see when tools are laid out.
    engine::Template tool{"Tool", [this](engine::GameObject&) { ++toolsMade; }};
    for (ManicureStep* step : {&manicure->handSanitize, &manicure->cuticleRemoving, &manicure->nailCliping,
                               &manicure->nailShaping, &manicure->hangnailRemoving, &manicure->nailPaint,
                               &manicure->uvLighting}) {
      step->tools = {tool};
    }

    auto& viewObject = s.CreateObject("ManicureView");
    view = &viewObject.AddComponent<ManicureView>();
    view->animTime = 0.5f;
    manicure->manicureView = view;
    auto& handObject = s.CreateObject("FullHand", viewObject);
    hand = &handObject.AddComponent<FullHandView>();
    hand->handSprite = &handObject.AddComponent<engine::SpriteRenderer>();
    hand->sanitizeIndicator = &s.CreateObject("SanitizeIndicator", handObject);
    for (int d = 0; d < 2; ++d) {
      darts.push_back(&s.CreateObject("Dart", handObject).AddComponent<DartView>());
      hand->handDarts.push_back(darts.back());
    }
    for (int k = 0; k < 5; ++k) {
      auto& f = s.CreateObject("Finger" + std::to_string(k + 1), handObject);
      f.tag = "Finger";
      f.transform().SetLocalPosition({-2.0f + k, 1.0f, 0.0f});
      auto& fv = f.AddComponent<FingerView>();
      fv.index = k + 1;
      fv.orthoSize = 1.5f + 0.1f * k;
      fv.cameraPos = {-2.0f + k, 1.5f, -10.0f};
      f.AddComponent<engine::CapsuleCollider2D>().size = {0.6f, 1.6f};

      auto& nailObject = s.CreateObject("Nail", f);
      nailObject.transform().SetLocalPosition({0, 0.5f, -0.1f});
      auto& nail = nailObject.AddComponent<NailView>();
      nailObject.AddComponent<engine::PolygonCollider2D>().points = {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {-0.2f, 0.2f}};
      nailObject.AddComponent<engine::SpriteMask>();
      auto& color = s.CreateObject("Color", nailObject);
      color.AddComponent<engine::SpriteRenderer>();
      auto& overlay = s.CreateObject("Overlay", nailObject);
      overlay.AddComponent<engine::SpriteRenderer>().color.a = 0.0f;
      nail.nailColor = &color;
      nail.overlay = &overlay;
      nail.brushSpawner = &s.CreateObject("Spawner", nailObject);
      fv.nailView = &nail;
      fv.nailPattern = &s.CreateObject("Pattern", f).AddComponent<engine::SpriteRenderer>();

      auto& cuttable = s.CreateObject("CuttableNail", f);
      cuttable.transform().SetLocalPosition({0, 0.5f, -0.1f});
      fv.cuttableNailView = &cuttable.AddComponent<CuttableNailView>();
      cuttable.AddComponent<engine::CapsuleCollider2D>().size = {0.4f, 0.6f};

      fv.indicatorAnim = &s.CreateObject("Indicator", f);
      auto& cuticleObject = s.CreateObject("Cuticle", f);
      auto& cuticle = cuticleObject.AddComponent<CuticleView>();
      cuticle.cuticle1 = &s.CreateObject("Cuticle1", cuticleObject);
      cuticle.cuticle2 = &s.CreateObject("Cuticle2", cuticleObject);
      fv.cuticleView = &cuticle;
      fv.hangnailsView = &s.CreateObject("Hangnails", f).AddComponent<HangnailsView>();
      hand->fingerViews[static_cast<size_t>(k)] = &fv;
      fingers[static_cast<size_t>(k)] = &fv;
    }
    // The hand scene is active only during a manicure.
    viewObject.SetActive(false);
  }
};
