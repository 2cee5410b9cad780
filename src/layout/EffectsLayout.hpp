#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class GameController;

// The effects the game plays when work is done, on the tool pool (camera-local, so they keep
// their place and size on screen while the camera zooms): a burst of stars and confetti when a
// step ends, and a celebration of bursts at random spots over the hand or foot when a half of
// the visit is finished. Hands both to the game controller.
struct EffectsLayout {
  // How long the result's confetti keeps coming before the last bursts fade out.
  static constexpr float kResultCelebrationSeconds = 3.0f;

  static void Build(engine::Camera& camera, GameController& game);
  // The final result's celebration under its root (they start each time the result is shown and
  // switch themselves off): confetti bursts over the table for kResultCelebrationSeconds, a ring
  // of sparkles that grows and fades behind the hand and foot, and a "+10 nails" text that rises
  // and fades.
  static void BuildResultCelebration(engine::GameObject& result);
};
