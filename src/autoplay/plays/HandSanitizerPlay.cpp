// The sanitizer bottle: hold its nozzle on each germ mark until the mark is washed away, then
// let go; the bottle sinks and the next step comes.
#include <algorithm>
#include <functional>
#include <vector>

#include "autoplay/plays/Plays.hpp"
#include "autoplay/plays/ToolPlayKit.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"

AutoTask HandSanitizerPlay(AutoPlayer& player, engine::GameObject& seen) {
  engine::Handle<engine::GameObject> tool(&seen);
  co_await WaitForToolAtRest(player, tool);
  if (!tool) co_return;
  engine::Handle<engine::Transform> nozzle = tool->transform().Find("SprayPoint");
  if (!nozzle) co_return;

  engine::Handle<engine::Transform> grip(&tool->transform());
  co_await player.Grab(grip);
  bool first = true;
  for (;;) {
    engine::GameObject* mark = NearestTo(player.WithTag("SanitizableDart"), glm::vec2(nozzle ? nozzle->Position() : glm::vec3(0.0f)));
    if (!mark || !tool) break;
    engine::Handle<engine::GameObject> spot(mark);
    engine::Handle<engine::Transform> grip(&tool->transform());
    std::function<std::optional<glm::vec2>()> onSpot = [spot] { return LivePosition(spot); };
    std::function<bool()> washed = [spot] { return !LivePosition(spot); };
    co_await player.HoldTipOn(grip, nozzle, std::move(onSpot), std::move(washed), 600);
    if (first) player.Midway();
    first = false;
    // Washed marks fade for 0.3 s before they go.
    co_await player.Wait(1);
  }
  player.Release();
  std::function<bool()> gone = [tool] { return !tool || tool->IsDestroyRequested(); };
  co_await player.WaitUntil(std::move(gone), 120);
}
