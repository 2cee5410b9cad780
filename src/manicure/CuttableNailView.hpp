#pragma once

#include "platform/Component.hpp"
#include "platform/Sprite.hpp"

// The long nail of a finger or toe before clipping, with its shape. Its object carries a
// capsule collider (the clipper's target).
class CuttableNailView : public engine::Component {
 public:
  // Shows the nail as clipped; `animate` false changes it at once.
  void Cut(bool animate);
  // Gives the nail the shape `shape`; `animate` false changes it at once.
  void SetNailShape(const engine::Sprite& shape, bool animate);

  bool IsCut() const { return isCut; }
  const engine::Sprite& Shape() const { return shape_; }

 private:
  bool isCut = false;
  engine::Sprite shape_;
};
