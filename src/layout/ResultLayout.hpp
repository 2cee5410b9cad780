#pragma once

namespace engine {
class Scene;
}

class FinalResultView;

// The final result in the world: the client's finished hand (left) and the front of her foot
// (right) side by side, rising from the bottom edge of the screen (wrist and heel out of view),
// each nail in its shape, colour and pattern, on the salon table. Inactive until the level's
// last step is done.
struct ResultLayout {
  // Where the groups come to rest (local y); they slide in from y 10.
  static constexpr float kHandRestY = -2.25f;
  static constexpr float kFootRestY = -2.55f;

  static FinalResultView& Build(engine::Scene& scene);
};
