/*
 * Places children in a row or column and holds the helpers that layout groups share.
 * LayoutChildren picks who takes part, AlignmentFactors turns an alignment into fractions of the
 * free space, and Place converts a top-left position with y down into anchors and an anchored
 * position. LinearLayout works on a main and a cross axis index, so one code path serves both
 * directions.
 */
#include "platform/ui/LayoutGroup.hpp"

#include <algorithm>

#include "platform/Transform.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {

UIRect* LayoutGroup::OwnRect() const { return GetComponent<UIRect>(); }

std::vector<UIRect*> LayoutGroup::LayoutChildren() const {
  std::vector<UIRect*> out;
  for (Transform* child : transform().Children()) {
    GameObject& go = child->gameObject();
    if (!go.ActiveInHierarchy()) continue;
    UIRect* r = go.GetComponent<UIRect>();
    if (r && r->Enabled() && !r->ignoreLayout) out.push_back(r);
  }
  return out;
}

void LayoutGroup::Place(UIRect& child, glm::vec2 topLeft, glm::vec2 size) {
  child.anchorMin = glm::vec2(0.0f, 1.0f);
  child.anchorMax = glm::vec2(0.0f, 1.0f);
  child.sizeDelta = size;
  // The position is that of the pivot, with y up: size 100×50, pivot 0.5 and top-left (10, 20)
  // give (60, -45).
  child.anchoredPosition = glm::vec2(topLeft.x + size.x * child.pivot.x, -(topLeft.y + size.y * (1.0f - child.pivot.y)));
}

glm::vec2 LayoutGroup::AlignmentFactors(Alignment a) {
  // Relies on the enum's order, three per row: MiddleRight is 5, so x is 2 × 0.5 = 1 and y is 1 ×
  // 0.5 = 0.5.
  const int i = static_cast<int>(a);
  return glm::vec2(static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f);
}

glm::vec2 LinearLayout::PreferredSize() const {
  const int main = axis_ == Axis::Horizontal ? 0 : 1;
  const int cross = 1 - main;
  const std::vector<UIRect*> children = LayoutChildren();
  glm::vec2 size(padding.left + padding.right, padding.top + padding.bottom);
  float run = 0.0f;
  float thickest = 0.0f;
  for (const UIRect* c : children) {
    const glm::vec2 s = c->Size();
    run += s[main];
    thickest = std::max(thickest, s[cross]);
  }
  // The check matters: size() is unsigned, so size() - 1 would wrap to a huge number for an empty
  // list.
  if (!children.empty()) run += spacing * static_cast<float>(children.size() - 1);
  size[main] += run;
  size[cross] += thickest;
  return size;
}

void LinearLayout::PlaceChildren() {
  const UIRect* own = OwnRect();
  if (!own) return;
  std::vector<UIRect*> children = LayoutChildren();
  if (children.empty()) return;
  // Only the order is turned round; the run as a whole is still positioned by childAlignment.
  if (reverse) std::reverse(children.begin(), children.end());
  const int main = axis_ == Axis::Horizontal ? 0 : 1;
  const int cross = 1 - main;
  // Measured from the top-left corner, x right and y down, like the alignment factors.
  const glm::vec2 padStart(padding.left, padding.top);
  const glm::vec2 inner = own->Size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  const bool expandMain = main == 0 ? expandChildWidth : expandChildHeight;
  const bool expandCross = cross == 0 ? expandChildWidth : expandChildHeight;
  const float n = static_cast<float>(children.size());

  std::vector<glm::vec2> sizes;
  sizes.reserve(children.size());
  float run = spacing * (n - 1.0f);
  for (const UIRect* c : children) {
    glm::vec2 s = c->Size();
    // Shares what the gaps leave: an inner size of 320 with 3 children and spacing 10 gives 100
    // each. It stops at zero when the gaps alone exceed the room.
    if (expandMain) s[main] = std::max(0.0f, (inner[main] - spacing * (n - 1.0f)) / n);
    if (expandCross) s[cross] = std::max(0.0f, inner[cross]);
    run += s[main];
    sizes.push_back(s);
  }
  const glm::vec2 align = AlignmentFactors(childAlignment);
  // The free space is split by the factor: inner 300 and a run of 200, centred, start 50 past the
  // padding.
  float cursor = padStart[main] + (inner[main] - run) * align[main];
  for (size_t i = 0; i < children.size(); ++i) {
    glm::vec2 topLeft;
    topLeft[main] = cursor;
    topLeft[cross] = padStart[cross] + (inner[cross] - sizes[i][cross]) * align[cross];
    Place(*children[i], topLeft, sizes[i]);
    cursor += sizes[i][main] + spacing;
  }
}

}  // namespace engine
