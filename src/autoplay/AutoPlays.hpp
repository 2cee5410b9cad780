#pragma once

#include <vector>

#include "autoplay/AutoTask.hpp"

class AutoPlayer;
namespace engine {
class GameObject;
}

// What the automatic player knows how to play. Each frame it has nothing to do, it goes down
// this list and starts the first play whose object is on screen: an active object named
// `objectName` that `wants` accepts (no `wants`: any). A play is a script that returns when its
// work is done or cannot go on; the list is then read again.
struct AutoPlayEntry {
  const char* objectName;
  bool (*wants)(AutoPlayer& player, engine::GameObject& seen);
  AutoTask (*play)(AutoPlayer& player, engine::GameObject& seen);
};

// In priority order: pop-ups and pages first, then the tools of the step, then the fingers and
// toes that ask for work.
const std::vector<AutoPlayEntry>& AutoPlays();
