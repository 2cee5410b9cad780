#pragma once

namespace engine {
class Scene;
}

class FinalResultView;

// The final result in the world: the client's finished hand (left) and the front of her foot
// (right) side by side, resting on a rolled towel that hides the wrist and ankle, each nail in its
// shape, colour and pattern. Inactive until the level's last step is done.
struct ResultLayout {
  // Where the groups come to rest (local y); they slide in from y 10.
  static constexpr float kHandRestY = -0.30f;
  static constexpr float kFootRestY = -0.80f;

  static FinalResultView& Build(engine::Scene& scene);
};
