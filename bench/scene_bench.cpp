// Whole-scene costs of the game: loading scene 0 again (back to the menu) and a frame of the
// menu and of the manicure screen, headless so only our own work is measured.
#include <memory>

#include <benchmark/benchmark.h>

#include "core/GameController.hpp"
#include "layout/GameScene.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryStore.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/backend/headless/HeadlessRenderer.hpp"
#include "platform/ui/EventSystem.hpp"

namespace {

struct Game {
  engine::HeadlessRenderer renderer{{1080, 1920}};
  engine::RenderSystem renders{renderer};
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::EventSystem> events;

  Game() {
    engine::Log::SetQuiet(true);
    engine = std::make_unique<engine::Engine>(std::make_unique<engine::MemoryStore>(), 7);
    engine->AddSystem(&renders);
    events = std::make_unique<engine::EventSystem>(*engine);
    GameScene::Register(*engine);
    engine->LoadSceneNow(GameScene::kIndex);
    for (int i = 0; i < 10; ++i) engine->Frame(1.0 / 60.0);
  }
  ~Game() {
    events.reset();
    engine.reset();
  }
};

void BM_ReloadGameScene(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    game.engine->LoadSceneNow(GameScene::kIndex);
    // The first frame after a load runs every first-frame handler: part of going back.
    game.engine->Frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_ReloadGameScene)->Unit(benchmark::kMillisecond);

void BM_MenuFrame(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.engine->Frame(1.0 / 60.0);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

void BM_ManicureFrame(benchmark::State& state) {
  Game game;
  if (GameController* gc = game.engine->scene().FindComponent<GameController>()) gc->PlayManicure();
  for (int i = 0; i < 60; ++i) game.engine->Frame(1.0 / 60.0);
  for (auto _ : state) game.engine->Frame(1.0 / 60.0);
}
BENCHMARK(BM_ManicureFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
