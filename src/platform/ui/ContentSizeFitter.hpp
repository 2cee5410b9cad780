#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/Component.hpp"

namespace engine {

// Sizes its element to what its content prefers, per axis: the layout group on the same object
// (the block its children need), else a Label on it (the measured text). With neither, the size
// is left alone. Runs in the canvas layout pass before the groups place children, leaves first,
// so nested fitted groups size from the inside out. Only the size changes: the pivot stays put,
// so a content rect with its pivot at the top grows downwards.
class ContentSizeFitter : public Component {
 public:
  enum class Fit { Unconstrained, Preferred };

  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Preferred;

  std::optional<glm::vec2> PreferredSize() const;
  void Apply();
};

}  // namespace engine
