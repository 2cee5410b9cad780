#pragma once

namespace engine {
class Scene;
}

class SoundManager;

// The sound manager with one audio source per slot the game plays, each naming a synthesised
// clip of the shared clip library (built at its first play, so nothing is synthesised before
// the first frame), and the rising run of "perfect" chimes.
struct SoundLayout {
  static SoundManager& Build(engine::Scene& scene);
};
