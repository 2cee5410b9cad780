// The hangnail scissors: move the blades onto each hangnail of the zoomed finger in turn (they
// snip at the touch and open again after a moment of holding); when the finger is done the
// camera moves on to the next one, and the scissors follow.
#include <functional>
#include <optional>
#include <vector>

#include "autoplay/plays/Plays.hpp"
#include "autoplay/plays/ToolPlayKit.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"

namespace {

std::vector<engine::GameObject*> HangnailsInView(AutoPlayer& player) {
  engine::GameObject* finger = FingerInView(player);
  return finger ? TouchableBelow(*finger, "HangNail") : std::vector<engine::GameObject*>{};
}

}  // namespace

AutoTask ScissorPlay(AutoPlayer& player, engine::GameObject& seen) {
  engine::Handle<engine::GameObject> tool(&seen);
  co_await WaitForToolAtRest(player, tool);
  if (!tool) co_return;
  engine::Handle<engine::Transform> blades = tool->transform().Find("RayPoint");
  engine::Handle<engine::Transform> grip(&tool->transform());
  if (!blades) co_return;
  co_await player.Grab(grip);
  bool first = true;
  for (int snips = 0; snips < 20 && tool; ++snips) {
    std::vector<engine::GameObject*> left = HangnailsInView(player);
    if (left.empty()) {
      // The finger is done: the camera moves on 0.2 s later (or the step ends).
      co_await player.Wait(20);
      co_await WaitForCameraAtRest(player, 120);
      left = HangnailsInView(player);
      if (left.empty() || !tool) break;
    }
    const glm::vec2 at(blades ? blades->Position() : glm::vec3(0.0f));
    engine::Handle<engine::GameObject> hangnail(NearestTo(left, at));
    std::function<std::optional<glm::vec2>()> onHangnail = [hangnail] { return TouchPoint(hangnail); };
    std::function<bool()> cut = [hangnail] { return !TouchPoint(hangnail); };
    co_await player.HoldTipOn(grip, blades, std::move(onHangnail), std::move(cut), 240);
    // Shut for 0.2 s of holding before the next snip; meanwhile the loose bit drops.
    co_await player.Wait(15);
    if (first) player.Midway();
    first = false;
  }
  player.Release();
  std::function<bool()> gone = [tool] { return !tool || tool->IsDestroyRequested(); };
  co_await player.WaitUntil(std::move(gone), 120);
}
