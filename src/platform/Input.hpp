#pragma once

#include <deque>

#include <glm/glm.hpp>

namespace engine {

enum class Key { Back, R, C };

// One input event; real devices and synthetic sources (tests, the automatic player) use the same
// queue. Positions are screen pixels, origin bottom-left, y up.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown };
  Type type = Type::PointerMove;
  glm::vec2 position{0.0f};
  Key key = Key::Back;
};

// The primary pointer (mouse button 0 or the first touch) and the few keys the game reads.
// Events pushed before a frame are applied at its start; a press and release queued for the same
// frame are split across two frames so no tap is ever lost.
class Input {
 public:
  void Push(const InputEvent& e) { queue_.push_back(e); }
  void PushPointerDown(glm::vec2 p) { Push({InputEvent::Type::PointerDown, p, Key::Back}); }
  void PushPointerMove(glm::vec2 p) { Push({InputEvent::Type::PointerMove, p, Key::Back}); }
  void PushPointerUp(glm::vec2 p) { Push({InputEvent::Type::PointerUp, p, Key::Back}); }
  void PushKey(Key k) { Push({InputEvent::Type::KeyDown, {}, k}); }

  // Called by the engine at the start of each frame.
  void BeginFrame();

  bool PointerDown() const { return pointerDown_; }    // went down this frame
  bool PointerUp() const { return pointerUp_; }        // released this frame
  bool PointerHeld() const { return pointerHeld_; }
  glm::vec2 PointerPosition() const { return position_; }
  bool KeyDown(Key k) const { return keys_[static_cast<int>(k)]; }
  bool HasPending() const { return !queue_.empty(); }

 private:
  std::deque<InputEvent> queue_;
  bool pointerDown_ = false;
  bool pointerUp_ = false;
  bool pointerHeld_ = false;
  glm::vec2 position_{0.0f};
  bool keys_[3] = {false, false, false};
};

}  // namespace engine
