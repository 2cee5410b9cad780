#pragma once

namespace engine {
class ClipLibrary;
}

// Every sound of the game, synthesised in code from small recipes (there are no sound files):
//   click, pop, chime, perfect1 … perfect5 (a rising run of chimes), scissorSnip, clipperSnip,
//   spray, motorHum (loop), fileRasp (loop), brush, bubbles, water (loop), success, levelComplete,
//   coin, denied, menuMusic (loop), gameplayMusic (loop)
// Most take a few milliseconds to build; the music loops about 35 ms each in a release
// build, so they are registered as slow (built on the library's worker, never on a frame).
struct SoundRecipes {
  static constexpr const char* kMenuMusic = "menuMusic";

  // Registers every recipe with `library` (start-up; registering again replaces nothing built).
  static void Register(engine::ClipLibrary& library);
};
