/*
 * Runs the game frame by frame: Frame advances time, then takes systems, scene, physics, tweens
 * and routines through a fixed order, and ends by committing the store. Scenes are builder
 * functions kept by index. LoadScene only notes an index, which Frame builds as its last act,
 * while LoadSceneNow switches at once.
 */
#include "platform/Engine.hpp"

#include <algorithm>
#include <string>

#include "platform/Log.hpp"
#include "platform/MemoryStore.hpp"
#include "platform/PhysicsWorld.hpp"
#include "platform/Tween.hpp"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(std::unique_ptr<Store> store, uint64_t seed)
    : random_(seed),
      store_(store ? std::move(store) : std::make_unique<MemoryStore>()),
      clock_(std::make_unique<SystemClock>()),
      tweens_(std::make_unique<TweenManager>()),
      physics_(std::make_unique<PhysicsWorld>()),
      scene_(std::make_unique<Scene>(*this)) {
  // Set after the members are built, so Current() does not yet name this engine while the Scene
  // constructor runs.
  gCurrent = this;
  RoutineScheduler::SetCurrent(&routines_);
}

// The scene goes first, while tweens and physics still exist. The current pointers are cleared
// only if they are still ours, as another engine may have taken them over.
Engine::~Engine() {
  scene_.reset();
  tweens_.reset();
  physics_.reset();
  if (gCurrent == this) gCurrent = nullptr;
  if (RoutineScheduler::Current() == &routines_) RoutineScheduler::SetCurrent(nullptr);
}

Engine* Engine::Current() { return gCurrent; }

void Engine::SetClock(std::unique_ptr<WallClock> clock) { clock_ = clock ? std::move(clock) : std::make_unique<SystemClock>(); }

void Engine::RegisterScene(int index, std::function<void(Scene&)> builder) { scenes_[index] = std::move(builder); }

// The last request before the frame ends wins; a negative index cancels a waiting one.
void Engine::LoadScene(int index) { pendingScene_ = index; }

void Engine::LoadSceneNow(int index) { DoLoadScene(index); }

void Engine::OnSceneLoaded(Handle<Component> owner, std::function<void(int)> callback) {
  sceneListeners_.push_back({std::move(owner), std::move(callback)});
}

// Systems are not owned, so remove one before destroying it.
void Engine::AddSystem(EngineSystem* system) {
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

void Engine::DoLoadScene(int index) {
  auto it = scenes_.find(index);
  if (it == scenes_.end()) {
    Log::Write("Scene " + std::to_string(index) + " is not registered; staying on the current scene");
    return;
  }
  scene_->DestroyForLoad();
  store_->BeforeSceneLoad();
  // Time left from the old scene must not trigger a physics step in the new one.
  physicsAccumulator_ = 0.0;
  sceneIndex_ = index;
  scene_->BeginBuild();
  it->second(*scene_);
  scene_->EndBuild();
  std::erase_if(sceneListeners_, [](const SceneListener& l) { return !l.owner; });
  // Iterates a copy so a callback may register listeners; the owner is tested again because an
  // earlier callback may have destroyed it.
  auto listeners = sceneListeners_;
  for (auto& l : listeners) {
    if (l.owner) l.callback(index);
  }
}

void Engine::Frame(double realDeltaSeconds) {
  gCurrent = this;
  RoutineScheduler::SetCurrent(&routines_);
  input_.BeginFrame();

  // A long stall is cut to the maximum, so unscaledTime can fall behind real time.
  const double unscaled = std::clamp(realDeltaSeconds, 0.0, time_.maximumDeltaTime);
  time_.unscaledDeltaTime = unscaled;
  time_.deltaTime = unscaled * time_.timeScale;
  time_.unscaledTime += unscaled;
  time_.time += time_.deltaTime;
  ++time_.frameCount;
  routines_.SetClock(time_.time, time_.frameCount);

  // The copy lets a system add or remove systems from its hook; one removed meanwhile is still
  // called in this pass.
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->AfterInput(*this);
  scene_->RunStart();

  // Time short of a full step carries over: a 0.05 s frame with 0.02 s steps runs two and keeps
  // 0.01.
  physicsAccumulator_ += time_.deltaTime;
  // A tiny tolerance so 0.02 s steps in 0.02 s frames never drift into skipping a step.
  while (time_.fixedDeltaTime > 0.0 && physicsAccumulator_ + 1e-9 >= time_.fixedDeltaTime) {
    physicsAccumulator_ -= time_.fixedDeltaTime;
    time_.inPhysicsStep = true;
    scene_->RunPhysicsStep();
    physics_->Step(static_cast<float>(time_.fixedDeltaTime));
    time_.inPhysicsStep = false;
  }

  scene_->RunUpdate();
  tweens_->Update(static_cast<float>(time_.deltaTime), static_cast<float>(unscaled));
  routines_.Tick();
  scene_->RunLateUpdate();
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->AfterLateUpdate(*this);
  for (EngineSystem* s : std::vector<EngineSystem*>(systems_)) s->Render(*this);
  routines_.TickEndOfFrame();
  scene_->FlushDestroys();
  store_->Commit();
  if (pendingScene_ >= 0) {
    const int index = pendingScene_;
    // Cleared before loading, so a LoadScene call made by the builder or a listener survives for
    // the next frame.
    pendingScene_ = -1;
    DoLoadScene(index);
  }
}

}  // namespace engine
