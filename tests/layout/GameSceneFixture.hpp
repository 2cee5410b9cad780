#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Controller.hpp"
#include "core/FingerView.hpp"
#include "core/FullHandView.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "layout/GameScene.hpp"
#include "platform/Camera.hpp"
#include "platform/Display.hpp"
#include "platform/Engine.hpp"
#include "platform/EventLog.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryStore.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/backend/headless/HeadlessRenderer.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/UIRect.hpp"
#include "screens/UIMenu.hpp"
#include "services/SocialAppEvents.hpp"
#include "ui/UI.hpp"

// The real game scene on a 540 x 960 screen: headless by default (layout and input behave as
// with a window, nothing is drawn), or in an offscreen window for screenshots. The store is
// seeded before the scene loads. Input goes through the engine's queue, as a player's would.
struct GameSceneFixture : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60.0;

  engine::MemoryStore* store = nullptr;
  std::unique_ptr<engine::Display> display;
  engine::HeadlessRenderer headless{{540, 960}};
  std::unique_ptr<engine::RenderSystem> renders;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::EventSystem> events;
  std::function<void(engine::Store&)> seed;

  void SetUp() override {
    GlobalData::isPlayingManicure = GlobalData::isPlayingPedicure = false;
    GlobalData::isInGamePlay = GlobalData::isReviveTaken = false;
    engine::EventLog::Close();
    engine::EventLog::Clear();
    SocialAppEvents::ResetForTests();
    engine::Log::SetQuiet(true);
  }

  void TearDown() override {
    events.reset();
    engine.reset();
    renders.reset();
    display.reset();
    engine::EventLog::Close();
    engine::Log::SetQuiet(false);
  }

  // False (the test should skip) when the offscreen window cannot be made here.
  bool OpenOffscreen(std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::DisplayOptions options;
    options.size = {540, 960};
    options.vsync = false;
    display = engine::Display::Create(options, error);
    return display != nullptr;
  }

  // Loads the game scene and runs its first frame.
  void Start() {
    renders = std::make_unique<engine::RenderSystem>(display ? display->renderer() : headless);
    auto memory = std::make_unique<engine::MemoryStore>();
    store = memory.get();
    if (seed) seed(*store);
    engine = std::make_unique<engine::Engine>(std::move(memory), 1234u);
    engine->AddSystem(renders.get());
    events = std::make_unique<engine::EventSystem>(*engine);
    GameScene::Register(*engine);
    engine->LoadSceneNow(GameScene::kIndex);
    Frame();
  }

  void Frame() { engine->Frame(kFrame); }
  void Seconds(double s) {
    for (double t = 0; t < s; t += kFrame) Frame();
  }

  // A press and release at a screen point, one frame each.
  void Tap(glm::vec2 screen) {
    engine->input().PushPointerDown(screen);
    Frame();
    engine->input().PushPointerUp(screen);
    Frame();
  }

  engine::GameObject* Find(engine::GameObject& root, const std::string& name) {
    if (root.name == name) return &root;
    for (engine::Transform* child : root.transform().Children()) {
      if (engine::GameObject* found = Find(child->gameObject(), name)) return found;
    }
    return nullptr;
  }

  std::string CurrentPage() {
    engine::GameObject* page = UI::Instance ? UI::Instance->currentActivePage.Get() : nullptr;
    return page ? page->name : "";
  }

  // Presses Play on the menu and runs until the page change has ended.
  void PressPlay() {
    ASSERT_TRUE(UIMenu::Instance);
    engine::GameObject* play = Find(UIMenu::Instance->gameObject(), "PlayButton");
    ASSERT_NE(play, nullptr);
    Tap(play->GetComponent<engine::UIRect>()->ScreenPosition());
    Seconds(1.5);
  }

  ManicureController& Manicure() { return *Controller::Manicure(); }
  FingerView& Finger(int k) { return *Manicure().manicureView->fullHandView->fingerViews[static_cast<size_t>(k)]; }
  engine::Camera& Camera() { return *engine::Camera::Main(); }

  std::vector<nlohmann::ordered_json> Analytics(const std::string& event) const {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& e : engine::EventLog::Events()) {
      if (e["sdk"] == "analytics" && e["event"] == event) out.push_back(e);
    }
    return out;
  }
};
