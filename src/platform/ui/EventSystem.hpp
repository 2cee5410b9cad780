#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/EngineSystem.hpp"
#include "platform/Handle.hpp"
#include "platform/ui/PointerEvent.hpp"

namespace engine {

class Canvas;
class Engine;
class UIRect;

// Turns the primary pointer into UI events, in AfterInput: after the frame's input, before any
// per-frame call, so a click's actions run in the same frame the finger lifts.
//
// Target: the topmost raycast target under the pointer: canvases by sortOrder (highest first),
// inside a canvas the element drawn last (later siblings and children above earlier ones), only
// active elements with an enabled Graphic whose raycastTarget is set, on active, enabled canvases,
// inside every clipping ancestor. Events then bubble up to the nearest handler (PointerHandler).
//
// Sequence: Down to the press handler; once the pointer has moved more than `dragThreshold`
// reference px from the press, BeginDrag (and a Drag for the movement so far) to the nearest drag
// handler of the pressed element, then Drag on each movement; on release Up to the press handler,
// EndDrag to the drag handler, and Click when the element under the pointer at release bubbles to
// the same click handler as at the press and no drag handler took over the gesture. Enter / Exit
// follow the pointer while it is held (touch has no hover). Handlers that are deactivated or
// destroyed mid-gesture simply stop receiving.
//
// Joins the engine at construction and leaves at destruction (while that engine is current).
// The newest live one is Current().
class EventSystem : public EngineSystem {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem* Current();

  float dragThreshold = 10.0f;  // reference px
  bool enabled = true;

  // Whether the pointer is over a UI raycast target now, or the current press began on one (a
  // finger that lands on a button stays "on UI" while it slides over the world).
  bool IsPointerOverUI() const;
  // The topmost raycast target under a screen point over all canvases, or null.
  UIRect* Raycast(glm::vec2 screen) const;
  bool IsDragging() const { return dragging_; }

  void AfterInput(Engine& engine) override;

 private:
  Component* FindHandler(UIRect* from, PointerEventType type) const;
  void Send(Component* target, PointerEventType type, PointerEvent event) const;
  void UpdateHover(UIRect* hit, const PointerEvent& base);
  void EndPress(const PointerEvent& e);
  void Press(const PointerEvent& base);
  void Move(const PointerEvent& base);
  void Release(const PointerEvent& base);
  void Cancel();

  Engine* engine_;
  Handle<UIRect> hit_;
  Handle<UIRect> pressHit_;
  Handle<Component> pressTarget_;
  Handle<Component> clickTarget_;
  Handle<Component> dragTarget_;
  std::vector<Handle<Component>> hovered_;
  glm::vec2 pressPosition_{0.0f};
  glm::vec2 lastDragPosition_{0.0f};
  float pressScale_ = 1.0f;
  bool pressed_ = false;
  bool pressOnUI_ = false;
  bool dragging_ = false;
  bool overUI_ = false;
};

}  // namespace engine
