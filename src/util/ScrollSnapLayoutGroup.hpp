#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "util/ObservedList.hpp"

namespace engine {
class Camera;
class ScrollView;
class Transform;
class UIRect;
}  // namespace engine

enum class ScrollType { Horizontal = 0, Verical = 1 };

// A scrolling strip of items at equal spacing. The item nearest the strip's centre is the
// selected one: it is shown larger and announced (once per change) to OnSelect; when the finger
// lets go, the strip glides until that item sits exactly at the centre. Items scrolled more than
// `offsetToHideItems` pixels off screen are switched off. A vertical strip can be bent into a
// curve around the selected item.
//
// The strip sits on a scroll view; its items are the direct children of the content panel (a
// child named "PutItemsUnderThisObject"), the centre is marked by a child "CenterTransform".
// Setup() builds that structure. Positions along the strip are the items' anchored positions.
class ScrollSnapLayoutGroup : public engine::Component {
 public:
  ScrollType scrollType = ScrollType::Horizontal;
  bool circular = false;
  bool rightCircular = false;
  float curveAmount = 35.0f;
  std::vector<engine::Handle<engine::GameObject>> items;
  float spacing = 150.0f;
  float selectedSize = 2.0f;
  float deselectedSize = 1.0f;
  float offsetToHideItems = 50.0f;
  engine::Handle<engine::GameObject> selectedObject;
  CallbackList<engine::GameObject&> OnSelect;
  int CURRENT_ITEM_IND = 0;

  // Builds the strip's structure under `object` (a UI element): the scroll view along the axis
  // with unrestricted movement and no inertia, the content panel, the centre mark, a background.
  static ScrollSnapLayoutGroup& Setup(engine::GameObject& object, ScrollType type);

  void Initialize();
  void RefreshList();
  // The strip opens on `item` at its next layout (before it is first shown).
  void MoveTo(engine::GameObject& item);
  // Glides the strip until `item` is at the centre (a tap on an item beside it).
  void GlideTo(engine::GameObject& item);
  void OnBeginDrag() { isDragging = true; }
  void OnEndDrag() { isDragging = false; }

  bool IsValid() const { return initializeDone; }
  bool IsDragging() const { return isDragging; }
  int SelectedIndex() const { return minItemNum; }
  engine::UIRect* ContentPanel() const;
  // The strip's items as set in the scene: the content panel's children, also before the first
  // layout.
  std::vector<engine::GameObject*> ItemObjects() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void LayOut();
  float AlongAxis(glm::vec2 v) const { return scrollType == ScrollType::Horizontal ? v.x : v.y; }
  engine::Transform* ContentTransform() const;

  ScrollType currentScrollType = ScrollType::Horizontal;
  engine::Handle<engine::UIRect> scrollPanel;
  engine::Handle<engine::UIRect> centerTransform;
  std::vector<float> distance;
  bool isDragging = false;
  bool initializeDone = false;
  int itemDistance = 0;
  int minItemNum = 0;
  float currentSpacing = 150.0f;
  engine::Handle<engine::GameObject> putItemsUnderThisObject;
  engine::Handle<engine::Camera> cam;
  glm::vec3 initialPos{0.0f};
  std::optional<int> glideTarget_;
};

// The set-up of a vertical scrolling grid, and a jump that brings an item to its top.
class VerticalScrollGridLayoutGroup : public engine::Component {
 public:
  engine::Handle<engine::UIRect> scrollPanel;

  static VerticalScrollGridLayoutGroup& Setup(engine::GameObject& object, glm::vec2 cellSize, glm::vec2 cellSpacing);
  void MoveTo(engine::GameObject& item);

 private:
  engine::Handle<engine::GameObject> putItemsUnderThisObject;
};
