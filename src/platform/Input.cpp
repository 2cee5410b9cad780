/*
 * Turns queued events into this frame's input state: edge and key flags are cleared, then events
 * are applied in order until a second pointer edge stops the loop and leaves the rest queued.
 */
#include "platform/Input.hpp"

namespace engine {

void Input::BeginFrame() {
  pointerDown_ = false;
  pointerUp_ = false;
  for (bool& k : keys_) k = false;
  while (!queue_.empty()) {
    const InputEvent e = queue_.front();
    // A second edge of the pointer in one frame waits for the next frame.
    if (e.type == InputEvent::Type::PointerDown && (pointerDown_ || pointerUp_)) break;
    if (e.type == InputEvent::Type::PointerUp && (pointerUp_ || pointerDown_)) break;
    queue_.pop_front();
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        position_ = e.position;
        // A press while the pointer is already held only moves it, so a repeated PointerDown
        // reports no new edge.
        if (!pointerHeld_) pointerDown_ = true;
        pointerHeld_ = true;
        break;
      case InputEvent::Type::PointerMove:
        position_ = e.position;
        break;
      case InputEvent::Type::PointerUp:
        position_ = e.position;
        if (pointerHeld_) pointerUp_ = true;
        pointerHeld_ = false;
        break;
      case InputEvent::Type::KeyDown:
        keys_[static_cast<int>(e.key)] = true;
        break;
    }
  }
}

}  // namespace engine
