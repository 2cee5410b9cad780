#include "platform/ui/PointerEvent.hpp"

namespace engine {

void PointerListener::OnPointerEvent(const PointerEvent& event) {
  // A copy: an action may add or clear actions of its own listener.
  const std::vector<Action> list = actions[static_cast<int>(event.type)];
  for (const Action& a : list) {
    if (a) a(event);
  }
}

}  // namespace engine
