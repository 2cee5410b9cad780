/*
 * Asks the layout groups, then the labels, on its own object for a preferred size and writes it to
 * the rect along the axes set to Preferred.
 */
#include "platform/ui/ContentSizeFitter.hpp"

#include "platform/ui/Label.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {

std::optional<glm::vec2> ContentSizeFitter::PreferredSize() const {
  // The first active group decides, even when a label is present; a disabled one is passed over.
  for (const LayoutGroup* g : gameObject().GetComponents<LayoutGroup>()) {
    if (g->IsActiveAndEnabled()) return g->PreferredSize();
  }
  for (const Label* l : gameObject().GetComponents<Label>()) {
    if (l->IsActiveAndEnabled()) return l->PreferredSize();
  }
  return std::nullopt;
}

void ContentSizeFitter::Apply() {
  UIRect* rect = GetComponent<UIRect>();
  if (!rect) return;
  const std::optional<glm::vec2> preferred = PreferredSize();
  if (!preferred) return;
  if (horizontalFit == Fit::Preferred) rect->SetSizeAlong(0, preferred->x);
  if (verticalFit == Fit::Preferred) rect->SetSizeAlong(1, preferred->y);
}

}  // namespace engine
