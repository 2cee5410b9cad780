#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "platform/Engine.hpp"
#include "platform/Tween.hpp"

using namespace engine;

namespace {

// The cheapest real per-frame component: reads and writes its own transform every frame, so the
// frame cost measured is the engine's dispatch plus one transform change per object.
class Drifter : public Component {
 protected:
  void OnUpdate() override {
    glm::vec3 p = transform().LocalPosition();
    p.x += 0.001f;
    transform().SetLocalPosition(p);
  }
};

// One tween per object that never runs out during the measurement: it swings back and forth.
void StartSwing(TweenManager& tweens, Transform& t) {
  tweens.MoveLocalY(t, 1.0f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void FrameWithObjects(benchmark::State& state, bool withTweens) {
  const int objects = static_cast<int>(state.range(0));
  Engine engine;
  for (int i = 0; i < objects; ++i) {
    std::string name = "o";
    name += std::to_string(i);  // "o" + to_string trips a false overlap warning in optimised builds
    GameObject& o = engine.scene().CreateObject(std::move(name));
    o.AddComponent<Drifter>();
    if (withTweens) StartSwing(engine.tweens(), o.transform());
  }
  // Start-up work (first-frame calls, tweens joining) is not what is measured.
  engine.Frame(1.0 / 60.0);
  for (auto _ : state) {
    engine.Frame(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * objects);
  state.counters["tweens"] = static_cast<double>(engine.tweens().ActiveCount());
}

void BM_FrameComponents(benchmark::State& state) { FrameWithObjects(state, false); }
void BM_FrameComponentsAndTweens(benchmark::State& state) { FrameWithObjects(state, true); }

}  // namespace

BENCHMARK(BM_FrameComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameComponentsAndTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
