/*
 * Runs a strip of items that snaps the one nearest the centre into place, and a plain vertical
 * grid that scrolls. For the strip, Initialize collects the children of the content panel into
 * `items`, LayOut spaces them and sets `initializeDone`, and OnUpdate then measures, hides,
 * scales, selects and snaps each frame. `items` and `distance` run in parallel, and the per-frame
 * work relies on `initializeDone` to know that they match and that no item has gone. MoveTo sets
 * where the next layout opens; GlideTo steers the running snap.
 */
#include "util/ScrollSnapLayoutGroup.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/Camera.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/UIRect.hpp"

namespace {

constexpr const char* kContentName = "PutItemsUnderThisObject";
constexpr const char* kCentreName = "CenterTransform";

// Null when there is no such child, and also when the child has no UIRect.
engine::UIRect* ChildRect(engine::GameObject& object, const char* name) {
  engine::Transform* t = object.transform().Find(name);
  return t ? t->gameObject().GetComponent<engine::UIRect>() : nullptr;
}

void Background(engine::GameObject& object) {
  engine::Image* image = object.GetComponent<engine::Image>();
  if (!image) image = &object.AddComponent<engine::Image>();
  image->color = {0.0f, 0.0f, 0.0f, 0.3f};
}

}  // namespace

// Builds the whole strip on `object`. The scroll view and the two named children are made before
// the strip component is added, because its OnCreate looks them up.
ScrollSnapLayoutGroup& ScrollSnapLayoutGroup::Setup(engine::GameObject& object, ScrollType type) {
  engine::Scene& s = object.scene();
  engine::UIRect* own = object.GetComponent<engine::UIRect>();
  if (!own) own = &object.AddComponent<engine::UIRect>();
  own->Stretch();
  Background(object);

  auto& content = s.CreateObject(kContentName, object).AddComponent<engine::UIRect>();
  content.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  content.sizeDelta = {100.0f, 100.0f};
  auto& centre = s.CreateObject(kCentreName, object).AddComponent<engine::UIRect>();
  centre.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  centre.sizeDelta = {0.0f, 0.0f};

  auto& scroll = object.AddComponent<engine::ScrollView>();
  scroll.horizontal = type == ScrollType::Horizontal;
  scroll.vertical = type == ScrollType::Verical;
  scroll.content = &content;
  auto& strip = object.AddComponent<ScrollSnapLayoutGroup>();
  strip.scrollType = type;
  // Equal to `scrollType`, so the first OnUpdate does not take the axis for changed.
  strip.currentScrollType = type;
  return strip;
}

// Falls back to the lookup by name, so MoveTo and ItemObjects also work before Initialize has
// filled `scrollPanel`.
engine::UIRect* ScrollSnapLayoutGroup::ContentPanel() const {
  if (engine::UIRect* panel = scrollPanel.Get()) return panel;
  return ChildRect(gameObject(), kContentName);
}

engine::Transform* ScrollSnapLayoutGroup::ContentTransform() const {
  engine::UIRect* panel = ContentPanel();
  return panel ? &panel->transform() : nullptr;
}

// Reads the children afresh on each call, whereas `items` is the snapshot that the last Initialize
// took.
std::vector<engine::GameObject*> ScrollSnapLayoutGroup::ItemObjects() const {
  std::vector<engine::GameObject*> out;
  if (engine::Transform* content = ContentTransform()) {
    for (engine::Transform* child : content->Children()) out.push_back(&child->gameObject());
  }
  return out;
}

void ScrollSnapLayoutGroup::OnCreate() {
  // The scroll view keeps these callbacks, so they hold a handle: a drag after the strip has gone
  // does nothing.
  engine::Handle<ScrollSnapLayoutGroup> self(this);
  if (auto* scroll = GetComponent<engine::ScrollView>()) {
    scroll->beginDragActions.push_back([self](const engine::PointerEvent&) {
      if (ScrollSnapLayoutGroup* strip = self.Get()) strip->OnBeginDrag();
    });
    scroll->endDragActions.push_back([self](const engine::PointerEvent&) {
      if (ScrollSnapLayoutGroup* strip = self.Get()) strip->OnEndDrag();
    });
  }
  Initialize();
}

// Can be called again at any time: references that are already set are kept, while `items` is
// rebuilt in child order, which fixes each item's index on the strip.
void ScrollSnapLayoutGroup::Initialize() {
  if (!cam) cam = engine::Camera::Main();
  initializeDone = false;
  if (!scrollPanel) scrollPanel = ChildRect(gameObject(), kContentName);
  if (!centerTransform) centerTransform = ChildRect(gameObject(), kCentreName);
  if (engine::UIRect* panel = scrollPanel.Get()) putItemsUnderThisObject = &panel->gameObject();
  items.clear();
  for (engine::GameObject* item : ItemObjects()) items.emplace_back(item);
  LayOut();
}

// Puts the panel at its opening position and item i at i × `spacing` on the scroll axis: with a
// spacing of 300 the items sit at 0, 300 and 600. This also drops any scrolling done so far.
void ScrollSnapLayoutGroup::LayOut() {
  engine::UIRect* panel = scrollPanel.Get();
  if (panel) panel->anchoredPosition = glm::vec2(initialPos);
  for (size_t i = 0; i < items.size(); ++i) {
    engine::GameObject* item = items[i].Get();
    engine::UIRect* rect = item ? item->GetComponent<engine::UIRect>() : nullptr;
    if (!rect) continue;
    const float along = static_cast<float>(i) * spacing;
    rect->anchoredPosition = scrollType == ScrollType::Horizontal ? glm::vec2(along, 0.0f) : glm::vec2(0.0f, along);
  }
  // Recorded before the early returns, or OnUpdate would see a changed spacing and lay out again
  // each frame.
  currentSpacing = spacing;
  // With fewer than two items there is no distance to measure, so the strip stays idle: OnUpdate
  // neither selects, scales nor snaps.
  if (items.size() < 2 || !panel) {
    initializeDone = false;
    return;
  }
  distance.assign(items.size(), 0.0f);
  const engine::UIRect* first = items[0] ? items[0]->GetComponent<engine::UIRect>() : nullptr;
  const engine::UIRect* second = items[1] ? items[1]->GetComponent<engine::UIRect>() : nullptr;
  if (!first || !second) return;
  // The absolute value loses the direction of a negative spacing; OnUpdate puts it back from the
  // sign of `spacing`.
  itemDistance = static_cast<int>(std::abs(AlongAxis(second->anchoredPosition) - AlongAxis(first->anchoredPosition)));
  initializeDone = true;
}

// Compares the number of children with the snapshot, so calling it is cheap while nothing was
// added or removed; a mere reordering does not trigger a rebuild.
void ScrollSnapLayoutGroup::RefreshList() {
  if (ItemObjects().size() != items.size()) Initialize();
}

// Sets the opening position without moving the panel; the next LayOut applies it. The panel goes
// the opposite way to the item: the third item at a spacing of 300 lies at 600, so the panel opens
// at -600. An item that is not a child of the content counts at its present position.
void ScrollSnapLayoutGroup::MoveTo(engine::GameObject& item) {
  engine::UIRect* rect = item.GetComponent<engine::UIRect>();
  engine::UIRect* panel = ContentPanel();
  if (!rect || !panel) return;
  // The item's place along the strip is where the layout will put it (its index × spacing).
  const std::vector<engine::GameObject*> objects = ItemObjects();
  const auto it = std::find(objects.begin(), objects.end(), &item);
  const float along = it == objects.end() ? AlongAxis(rect->anchoredPosition)
                                          : static_cast<float>(it - objects.begin()) * spacing;
  initialPos = scrollType == ScrollType::Horizontal ? glm::vec3(-along, panel->anchoredPosition.y, 0.0f)
                                                    : glm::vec3(panel->anchoredPosition.x, -along, 0.0f);
  engine::Log::Write("Strip " + gameObject().name + " opens at (" + std::to_string(initialPos.x) + ", " +
                     std::to_string(initialPos.y) + ", " + std::to_string(initialPos.z) + ")");
}

// Overrides the nearest item as the snap target until the strip arrives or a drag starts. An item
// that is not on the strip leaves the current target unchanged.
void ScrollSnapLayoutGroup::GlideTo(engine::GameObject& item) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].Get() == &item) glideTarget_ = static_cast<int>(i);
  }
}

void ScrollSnapLayoutGroup::OnUpdate() {
  if (spacing != currentSpacing) LayOut();
  if (scrollType != currentScrollType) {
    // Cleared first; LayOut sets it again if the strip is still valid along the new axis.
    initializeDone = false;
    if (auto* scroll = GetComponent<engine::ScrollView>()) {
      scroll->horizontal = scrollType == ScrollType::Horizontal;
      scroll->vertical = scrollType == ScrollType::Verical;
    }
    LayOut();
    currentScrollType = scrollType;
  }
  const float dt = engine().time().DeltaTime();
  engine::UIRect* centre = centerTransform.Get();
  engine::UIRect* panel = scrollPanel.Get();
  if (initializeDone && centre && panel) {
    // Distances are taken in screen space, since the items move with the panel while the centre
    // marker stays with the strip.
    const float centreAlong = AlongAxis(centre->ScreenPosition());
    for (size_t i = 0; i < items.size(); ++i) {
      engine::GameObject* item = items[i].Get();
      if (!item) {
        // A destroyed item leaves the strip invalid until it is initialised again.
        initializeDone = false;
        break;
      }
      const engine::UIRect* rect = item->GetComponent<engine::UIRect>();
      // An item without a rect gets the largest distance, so it does not win over one that can be
      // measured.
      distance[i] = rect ? std::abs(centreAlong - AlongAxis(rect->ScreenPosition())) : std::numeric_limits<float>::max();
    }
  }
  // Tested again because the loop above may have met a destroyed item; past this point each handle
  // in `items` can be dereferenced.
  if (initializeDone && centre && panel) {
    const float m = *std::min_element(distance.begin(), distance.end());
    const float screenWidth = static_cast<float>(engine::Camera::ScreenSize().x);
    for (size_t i = 0; i < items.size(); ++i) {
      engine::GameObject& item = *items[i].Get();
      const engine::UIRect* rect = item.GetComponent<engine::UIRect>();
      const float x = rect ? rect->ScreenPosition().x : 0.0f;
      // The margin keeps an item on while it is partly in view: with a screen 1000 wide and a
      // margin of 200, it is hidden beyond 1200 or below -200. The test uses x on both scroll
      // axes.
      if (x - offsetToHideItems > screenWidth || x + offsetToHideItems < 0.0f) {
        if (item.ActiveSelf()) {
          item.SetActive(false);
          // Hiding an item ends this update, so at most one is hidden per frame and the snap waits
          // for a frame that hides none. Showing items has no such limit.
          return;
        }
      } else if (!item.ActiveSelf()) {
        item.SetActive(true);
      }
      float target = deselectedSize;
      // Exact comparison works here because `m` is a copy of one of these values.
      if (distance[i] == m) {
        CURRENT_ITEM_IND = minItemNum = static_cast<int>(i);
        // Listeners hear of a change of selection, not of each frame the item stays nearest.
        if (selectedObject.Get() != &item) {
          selectedObject = &item;
          OnSelect.Raise(item);
        }
        target = selectedSize;
      }
      const float now = item.transform().LocalScale().x;
      // Closes a share of the gap each frame: at 0.02 s the share is 0.2, so a scale of 1 heading
      // for 2 becomes 1.2. The cap at 1 stops a long frame from overshooting.
      const float next = now + (target - now) * std::min(1.0f, dt * 10.0f);
      item.transform().SetLocalScale(glm::vec3(next));
    }
    // The glide is over once its item is nearest and less than one unit from the centre; from then
    // on the plain snap holds it.
    if (glideTarget_ && *glideTarget_ == minItemNum && distance[static_cast<size_t>(minItemNum)] < 1.0f) glideTarget_.reset();
    // The user's drag wins over a glide, which does not resume afterwards.
    if (isDragging) glideTarget_.reset();
    if (!isDragging) {
      const int index = glideTarget_.value_or(minItemNum);
      // The panel position that centres the item: index 2 at a distance of 300 gives -600 for a
      // positive spacing and 600 for a negative one.
      const float target = static_cast<float>(itemDistance) * static_cast<float>(index) * (spacing >= 0.0f ? -1.0f : 1.0f);
      // Much stiffer than the scaling: 0.8 of the gap at 0.02 s, and the whole gap from 0.025 s
      // on.
      const float t = std::min(1.0f, dt * 40.0f);
      glm::vec2 position = panel->anchoredPosition;
      if (scrollType == ScrollType::Horizontal) {
        position.x += (target - position.x) * t;
      } else {
        position.y += (target - position.y) * t;
      }
      panel->anchoredPosition = position;
    }
  }
  // Bends the strip sideways around the selected item: with a `curveAmount` of 50, x eases to 0
  // for that item, 50 for its neighbours and 100 for the next ones, or to the negatives when
  // `rightCircular` is off.
  if (circular && initializeDone) {
    const float s = rightCircular ? curveAmount : -curveAmount;
    const float t = std::min(1.0f, dt / 0.2f);
    for (size_t i = 0; i < items.size(); ++i) {
      engine::GameObject* item = items[i].Get();
      engine::UIRect* rect = item ? item->GetComponent<engine::UIRect>() : nullptr;
      if (!rect) continue;
      const int k = std::abs(static_cast<int>(i) - CURRENT_ITEM_IND);
      glm::vec2 position = rect->anchoredPosition;
      position.x += (static_cast<float>(k) * s - position.x) * t;
      rect->anchoredPosition = position;
    }
  }
}

VerticalScrollGridLayoutGroup& VerticalScrollGridLayoutGroup::Setup(engine::GameObject& object, glm::vec2 cellSize,
                                                                    glm::vec2 cellSpacing) {
  engine::Scene& s = object.scene();
  engine::UIRect* own = object.GetComponent<engine::UIRect>();
  if (!own) own = &object.AddComponent<engine::UIRect>();
  own->Stretch();
  own->anchoredPosition = glm::vec2(0.0f);
  Background(object);
  engine::GameObject& contentObject = s.CreateObject(kContentName, object);
  auto& content = contentObject.AddComponent<engine::UIRect>();
  content.Stretch();
  // With the pivot on the edge y = 1, that edge stays put while the fitter changes the height to
  // suit the rows.
  content.pivot = {0.5f, 1.0f};
  auto& fitter = contentObject.AddComponent<engine::ContentSizeFitter>();
  fitter.horizontalFit = engine::ContentSizeFitter::Fit::Unconstrained;
  fitter.verticalFit = engine::ContentSizeFitter::Fit::Preferred;
  auto& grid = contentObject.AddComponent<engine::GridLayout>();
  grid.cellSize = cellSize;
  grid.spacing = cellSpacing;
  grid.childAlignment = engine::Alignment::UpperCenter;
  auto& scroll = object.AddComponent<engine::ScrollView>();
  scroll.horizontal = false;
  scroll.vertical = true;
  scroll.content = &content;
  auto& group = object.AddComponent<VerticalScrollGridLayoutGroup>();
  // Set here directly, as MoveTo does nothing without `scrollPanel`.
  group.scrollPanel = &content;
  group.putItemsUnderThisObject = &contentObject;
  return group;
}

// Acts at once, unlike the strip's MoveTo: an item at y = -450 puts the content at y = 450, and x
// is kept. The item's position must already be laid out, since it is read as it stands.
void VerticalScrollGridLayoutGroup::MoveTo(engine::GameObject& item) {
  engine::UIRect* content = scrollPanel.Get();
  const engine::UIRect* rect = item.GetComponent<engine::UIRect>();
  if (!content || !rect) return;
  content->anchoredPosition = {content->anchoredPosition.x, -rect->anchoredPosition.y};
}
