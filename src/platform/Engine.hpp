#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/EngineSystem.hpp"
#include "platform/Handle.hpp"
#include "platform/Input.hpp"
#include "platform/Random.hpp"
#include "platform/Routine.hpp"
#include "platform/Scene.hpp"
#include "platform/Store.hpp"
#include "platform/Time.hpp"
#include "platform/WallClock.hpp"

namespace engine {

class PhysicsWorld;
class TweenManager;

// Owns the scene and every engine service, and runs frames in this order:
//   input → time (frame duration × time scale, capped) → systems' AfterInput → first-frame calls
//   → physics steps (per-component physics calls, then the physics world) → per-frame calls
//   → tweens → timed routines → late per-frame calls → systems' AfterLateUpdate → render
//   → end-of-frame waits → pending destroys → store commit → a requested scene load.
// There is one running engine at a time (Current()); tests make and drop their own.
class Engine {
 public:
  explicit Engine(std::unique_ptr<Store> store = nullptr, uint64_t seed = 5489u);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  Scene& scene() { return *scene_; }
  Time& time() { return time_; }
  Input& input() { return input_; }
  Store& store() { return *store_; }
  Random& random() { return random_; }
  // The device's local date and time (the system clock unless replaced, e.g. by a FakeClock).
  const WallClock& clock() const { return *clock_; }
  void SetClock(std::unique_ptr<WallClock> clock);
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return *tweens_; }
  PhysicsWorld& physics() { return *physics_; }

  // Scenes are recipes registered by index. LoadScene takes effect at the end of the frame;
  // LoadSceneNow is for start-up and tests, outside a frame.
  void RegisterScene(int index, std::function<void(Scene&)> builder);
  void LoadScene(int index);
  void LoadSceneNow(int index);
  int CurrentSceneIndex() const { return sceneIndex_; }
  bool SceneLoadPending() const { return pendingScene_ >= 0; }
  // "Scene loaded": called after every load with its index, as long as the owner lives.
  void OnSceneLoaded(Handle<Component> owner, std::function<void(int)> callback);

  // Joins a system to the frame loop (not owned; it must outlive the engine or be removed).
  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);

  // Runs one frame of `realDeltaSeconds` (the wall-clock or simulated frame duration).
  void Frame(double realDeltaSeconds);

  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  void DoLoadScene(int index);

  Time time_;
  Input input_;
  Random random_;
  RoutineScheduler routines_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<WallClock> clock_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Scene> scene_;
  std::vector<EngineSystem*> systems_;
  std::map<int, std::function<void(Scene&)>> scenes_;
  struct SceneListener {
    Handle<Component> owner;
    std::function<void(int)> callback;
  };
  std::vector<SceneListener> sceneListeners_;
  double physicsAccumulator_ = 0.0;
  int sceneIndex_ = -1;
  int pendingScene_ = -1;
  bool quitRequested_ = false;
};

}  // namespace engine
