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

// Unregistered when disabled and again when deleted, since a whole scene going away deletes its
// components without disabling them.
SpriteMask::~SpriteMask() { std::erase(Masks(), this); }
void SpriteMask::OnEnable() {
  if (std::find(Masks().begin(), Masks().end(), this) == Masks().end()) Masks().push_back(this);
}
void SpriteMask::OnDisable() { std::erase(Masks(), this); }

}  // namespace engine
