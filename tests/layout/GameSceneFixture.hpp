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
#include "core/GameController.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "core/ManicureController.hpp"
#include "core/ManicureView.hpp"
#include "economy/RateService.hpp"
#include "economy/ScoreManager.hpp"
#include "platform/DeviceServices.hpp"
#include "platform/WallClock.hpp"
#include "platform/ui/Button.hpp"
#include "layout/GameScene.hpp"
#include "platform/Camera.hpp"
#include "platform/Display.hpp"
#include "platform/Engine.hpp"
#include "platform/EventLog.hpp"
#include "platform/GamesService.hpp"
#include "platform/JavaBridge.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryStore.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/Renderer.hpp"
#include "platform/SqliteStore.hpp"
#include "platform/backend/headless/HeadlessRenderer.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/UIRect.hpp"
#include "screens/UIMenu.hpp"
#include "services/SocialAppEvents.hpp"
#include "ui/UI.hpp"

// The real game scene, built by the game's own layout, on a 540 x 960 screen: headless by
// default (layout and input behave as with a window, nothing is drawn), or in an offscreen window
// for screenshots. The store is in memory unless a test gives it a folder; it can be written
// before the scene loads, as a store left by an earlier session. Input goes through the engine's
// queue, as a player's would.
struct GameSceneFixture : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60.0;

  // The store the game runs on; the engine owns it once Start() has run.
  engine::Store* store = nullptr;
  std::unique_ptr<engine::Display> display;
  engine::HeadlessRenderer headless{{540, 960}};
  std::unique_ptr<engine::RenderSystem> renders;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::EventSystem> events;
  // The silent audio backend: sources keep their playing time, so "did it play" is answered.
  std::unique_ptr<engine::AudioSystem> audio;
  std::function<void(engine::Store&)> seed;
  // Runs right after the game's layout has built the scene and before any creation handler, so
  // a test can swap in the few parts it needs to watch (a tool that counts its copies, say).
  std::function<void(engine::Scene&)> replaceSeams;
  // The device's wall clock as the game sees it: a fake that stands still unless moved. Each
  // session starts it at `clockStart` (tests may change it before Start()).
  engine::LocalDateTime clockStart{2024, 3, 7, 9, 5, 0};
  engine::FakeClock* clock = nullptr;
  // Addresses the game asked to open (no browser is started in tests).
  std::vector<std::string> openedUrls;
  // Drawn through instead of the headless renderer when set (a renderer that reads back a
  // picture, for the share).
  engine::Renderer* renderer = nullptr;

  void SetUp() override {
    ResetProcessState();
    engine::EventLog::Close();
    engine::EventLog::Clear();
    engine::Log::SetQuiet(true);
    nextStore = std::make_unique<engine::MemoryStore>();
    store = nextStore.get();
    engine::SetUrlOpener([this](const std::string& address) {
      openedUrls.push_back(address);
      return true;
    });
  }

  void TearDown() override {
    engine::SetUrlOpener(nullptr);
    Quit();
    display.reset();
    engine::EventLog::Close();
    engine::Log::SetQuiet(false);
  }

  // The next Start() runs on the save file in `dir`, as the game does.
  void UseStoreIn(const std::filesystem::path& dir) {
    nextStore = std::make_unique<engine::SqliteStore>(dir);
    store = nextStore.get();
  }

  // The end of a session, as at the end of the game's main: the engine goes, and with it the
  // store. A later Start() is a new session on whatever store UseStoreIn() gives it.
  void Quit() {
    audio.reset();
    events.reset();
    engine.reset();
    renders.reset();
    store = nextStore.get();
  }

  // What a new process starts without: play flags, the run's score and rating asks, the social
  // service's start, the games service's sign-in and the native plugin's answers.
  static void ResetProcessState() {
    GlobalData::isPlayingManicure = GlobalData::isPlayingPedicure = false;
    GlobalData::isInGamePlay = GlobalData::isReviveTaken = false;
    GlobalData::isInPurchasePage = GlobalData::isToShowGameOverUI = false;
    ScoreManager::score = 0.0;
    RateService::RATE_SHOW_COUNT = 0;
    SocialAppEvents::ResetForTests();
    engine::GamesService::ResetForTests();
    engine::JavaClass::ResetForTests();
  }

  // False (the test should skip) when the offscreen window cannot be made here.
  bool OpenOffscreen(std::string& error, glm::ivec2 size = {540, 960}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::DisplayOptions options;
    options.size = size;
    options.vsync = false;
    options.rasterCacheDir = std::filesystem::path();  // nothing kept between tests
    display = engine::Display::Create(options, error);
    return display != nullptr;
  }

  // Loads the game scene and runs its first frame.
  void Start() {
    // A second session without UseStoreIn() starts on a store of its own, as on a new device.
    if (!nextStore) {
      nextStore = std::make_unique<engine::MemoryStore>();
      store = nextStore.get();
    }
    renders = std::make_unique<engine::RenderSystem>(display ? display->renderer() : renderer ? *renderer : headless);
    if (seed) seed(*store);
    engine = std::make_unique<engine::Engine>(std::move(nextStore), 1234u);
    auto fake = std::make_unique<engine::FakeClock>(clockStart);
    clock = fake.get();
    engine->SetClock(std::move(fake));
    engine->AddSystem(renders.get());
    events = std::make_unique<engine::EventSystem>(*engine);
    audio = engine::AudioSystem::Create(*engine, true);
    engine->RegisterScene(GameScene::kIndex, [this](engine::Scene& s) {
      GameScene::Build(s);
      if (replaceSeams) replaceSeams(s);
    });
    engine->LoadSceneNow(GameScene::kIndex);
    Frame();
  }

  void Frame() { engine->Frame(kFrame); }

  // Draws the current frame and writes it to the temporary directory as NAME.png (for a person
  // to look at); the pixels are returned, RGBA rows top first.
  std::vector<std::uint8_t> Screenshot(const std::string& name, glm::ivec2& size) {
    renders->DrawFrame(*engine);
    std::vector<std::uint8_t> pixels;
    if (!display || !display->renderer().ReadPixels(pixels, size)) return {};
    std::string error;
    engine::Display::SavePng(std::filesystem::temp_directory_path() / (name + ".png"), pixels, size, error);
    return pixels;
  }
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

  // The first active object of that name anywhere in the scene (depth first, scene order).
  engine::GameObject* FindActive(const std::string& name) {
    for (engine::Transform* root : engine->scene().Roots()) {
      if (engine::GameObject* found = FindActiveUnder(root->gameObject(), name)) return found;
    }
    return nullptr;
  }

  // Taps the middle of the active button of that name, as a finger would; false when there is
  // none on screen.
  bool TapButton(const std::string& name) {
    engine::GameObject* o = FindActive(name);
    if (!o || !o->GetComponent<engine::Button>()) return false;
    Tap(o->GetComponent<engine::UIRect>()->ScreenRect().Center());
    return true;
  }

  // With an offscreen window: draws the present frame and writes it as `name`.png into
  // $NAIL_SHOT_DIR (default: a folder in the temporary directory). Returns the file.
  std::filesystem::path Shot(const std::string& name) {
    const char* dir = std::getenv("NAIL_SHOT_DIR");
    const std::filesystem::path folder = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "nail_shots";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    if (!display) return {};
    renders->DrawFrame(*engine);
    std::vector<std::uint8_t> pixels;
    glm::ivec2 size{0};
    std::string error;
    EXPECT_TRUE(display->renderer().ReadPixels(pixels, size));
    EXPECT_TRUE(engine::Display::SavePng(file, pixels, size, error)) << error;
    return file;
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

  // Finger k's tip just below its nail (nail-box units), where a player taps to pick it.
  glm::vec2 FingertipOnScreen(int k) {
    return glm::vec2(Camera().WorldToScreen(Finger(k).transform().TransformPoint({0.0f, -0.4f, 0.0f})));
  }

  // What a tool does when its work is done: the step counts as complete, then the flow moves on.
  void FinishManicureStep() {
    Controller::Level()->GetManicureStep()->isComplete = true;
    Controller::Game()->NextManicureStep();
  }
  void FinishPedicureStep() {
    Controller::Level()->GetPedicureStep()->isComplete = true;
    Controller::Game()->NextPedicureStep();
  }

  // The analytics events in memory, oldest first; all of them, or those named `event`.
  std::vector<nlohmann::ordered_json> Analytics(const std::string& event = "") const {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& e : engine::EventLog::Events()) {
      if (e["sdk"] == "analytics" && (event.empty() || e["event"] == event)) out.push_back(e);
    }
    return out;
  }

 private:
  static engine::GameObject* FindActiveUnder(engine::GameObject& o, const std::string& name) {
    if (!o.ActiveSelf() || o.IsDestroyRequested()) return nullptr;
    if (o.name == name) return &o;
    for (engine::Transform* child : o.transform().Children()) {
      if (engine::GameObject* found = FindActiveUnder(child->gameObject(), name)) return found;
    }
    return nullptr;
  }

  std::unique_ptr<engine::Store> nextStore;
};
