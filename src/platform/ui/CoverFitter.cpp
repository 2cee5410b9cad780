#include "platform/ui/CoverFitter.hpp"

#include <algorithm>

#include "platform/Transform.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {

float CoverFitter::CoverScale(glm::vec2 size, glm::vec2 area, float minimumScale) {
  if (size.x <= 0.0f || size.y <= 0.0f) return minimumScale;
  return std::max({minimumScale, area.x / size.x, area.y / size.y});
}

void CoverFitter::Apply() {
  const UIRect* rect = GetComponent<UIRect>();
  if (!rect) return;
  const float scale = CoverScale(rect->Size(), rect->ParentSize(), minimumScale);
  // Written only on a change, so an unchanged screen leaves the layout's caches alone.
  if (transform().LocalScale() != glm::vec3(scale, scale, 1.0f)) transform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace engine
