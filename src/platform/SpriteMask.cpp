#include "platform/SpriteMask.hpp"

#include <algorithm>

namespace engine {
namespace {
std::vector<SpriteMask*>& Masks() {
  static std::vector<SpriteMask*> masks;
  return masks;
}
}  // namespace

const std::vector<SpriteMask*>& SpriteMask::All() { return Masks(); }

// Every mask unregisters in OnDisable, which also runs before destruction, so the list never
// holds a dead pointer.
void SpriteMask::OnEnable() { Masks().push_back(this); }
void SpriteMask::OnDisable() { std::erase(Masks(), this); }

}  // namespace engine
