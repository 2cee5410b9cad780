#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

// The one game scene, built in code: the main camera, the controller hub with its seven
// sub-controllers and their step records, the hand scene with its tool pool, the pages on
// their canvas, the message box, navigation and the sound manager.
//
// Everything a later load must see again is rebuilt from here; only the store carries state
// across loads (and the navigation object, which keeps itself across them).
struct GameScene {
  static constexpr int kIndex = 0;

  static void Build(engine::Scene& scene);
  // Registers Build as scene 0 of `engine`.
  static void Register(engine::Engine& engine);
};
