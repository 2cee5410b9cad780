#pragma once

#include <vector>

#include "platform/Component.hpp"
#include "platform/Sprite.hpp"

namespace engine {

// A mask shaped like a sprite's alpha, placed by its object's world transform (same size rules
// as SpriteRenderer). It masks the renderers on its own object and its descendants that ask for
// VisibleInsideMask or VisibleOutsideMask, and, when maskGroup is non-zero, every renderer with
// the same maskGroup. Several masks of one group add up (union).
class SpriteMask : public Component {
 public:
  SpriteMask() = default;
  explicit SpriteMask(Sprite s) : sprite(std::move(s)) {}
  ~SpriteMask() override;

  Sprite sprite;
  int maskGroup = 0;

  // Active, enabled masks in the order they were enabled (live ones only).
  static const std::vector<SpriteMask*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
