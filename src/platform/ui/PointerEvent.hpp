#pragma once

#include <array>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.hpp"

namespace engine {

class UIRect;

enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag, Enter, Exit };
inline constexpr int kPointerEventTypeCount = 8;

// What the event system tells a handler. Positions and deltas are screen pixels (origin
// bottom-left, y up); divide by `canvasScale` for reference pixels. Pointers are valid only
// during the call.
struct PointerEvent {
  PointerEventType type = PointerEventType::Down;
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
  // Since the previous Drag (or since the press for the first one).
  glm::vec2 delta{0.0f};
  // The raycast target under the pointer now, and the one hit at the press (either may be null).
  UIRect* hit = nullptr;
  UIRect* pressHit = nullptr;
  // Screen pixels per reference pixel of the canvas the press landed on.
  float canvasScale = 1.0f;
};

// Implemented by UI components that react to the pointer. An event goes to the nearest object,
// from the hit element up through its ancestors, that has an active, enabled component taking
// that event type; others are passed by. Enter and Exit go to every handler on the way in or out.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool TakesPointerEvent(PointerEventType type) const = 0;
  virtual void OnPointerEvent(const PointerEvent& event) = 0;
};

// Plain callbacks for game code on any UI element (a tap on a panel, the drags of a strip).
// Takes exactly the event types that have at least one action.
class PointerListener : public Component, public PointerHandler {
 public:
  using Action = std::function<void(const PointerEvent&)>;

  void Add(PointerEventType type, Action action) { actions[static_cast<int>(type)].push_back(std::move(action)); }
  void Clear(PointerEventType type) { actions[static_cast<int>(type)].clear(); }

  bool TakesPointerEvent(PointerEventType type) const override { return !actions[static_cast<int>(type)].empty(); }
  void OnPointerEvent(const PointerEvent& event) override;

  std::array<std::vector<Action>, kPointerEventTypeCount> actions;
};

}  // namespace engine
