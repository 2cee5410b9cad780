#pragma once

namespace engine {
class Camera;
}  // namespace engine

class GameController;

// The effects the game plays when work is done, on the tool pool (camera-local, so they keep
// their place and size on screen while the camera zooms): a burst of stars and confetti when a
// step ends, and a celebration of bursts at random spots over the hand or foot when a half of
// the visit is finished. Hands both to the game controller.
struct EffectsLayout {
  static void Build(engine::Camera& camera, GameController& game);
};
