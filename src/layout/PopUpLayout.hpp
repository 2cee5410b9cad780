#pragma once

namespace engine {
class Scene;
}

// The message box on its own canvas above the pages, the notice that progress is not being
// saved above it, and navigation with the loading canvas above everything. Navigation sits on a root object of its own, so it can keep itself (and
// the loading canvas) across a scene load and fade out over the new scene.
struct PopUpLayout {
  static constexpr int kPopUpOrder = 10;
  static constexpr int kNoticeOrder = 15;
  static constexpr int kLoadingOrder = 20;

  static void Build(engine::Scene& scene);
};
