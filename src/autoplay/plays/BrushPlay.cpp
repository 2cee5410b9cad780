// The polish brush: pick a colour and a brush size, stroke the nail until it is painted, maybe
// give it a pattern, then move on to the next finger, finish, or zoom out to an unpainted one.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/plays/Plays.hpp"
#include "autoplay/plays/ToolPlayKit.hpp"
#include "platform/Camera.hpp"
#include "platform/GameObject.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Button.hpp"

namespace {

// The nail under the camera: the finished nail (tag "Nail", named "NailView") nearest the
// middle of the screen.
engine::GameObject* NailInView(AutoPlayer& player) {
  const glm::ivec2 screen = engine::Camera::ScreenSize();
  const glm::vec2 middle(screen.x * 0.5f, screen.y * 0.5f);
  engine::GameObject* best = nullptr;
  float bestDistance = 0.0f;
  for (engine::GameObject* nail : player.WithTag("Nail")) {
    if (nail->name != "NailView") continue;
    const std::optional<glm::vec2> at = player.ScreenOf(glm::vec2(nail->transform().Position()));
    if (!at || !player.OnScreen(*at)) continue;
    const float d = glm::length(*at - middle);
    if (!best || d < bestDistance) {
      best = nail;
      bestDistance = d;
    }
  }
  return best;
}

// A stroke back and forth across the nail from its base to its free edge and back, in the
// nail's own box (0.6 x 1.2, pivot at the centre): `s` is the distance along it.
glm::vec2 StrokePoint(float s) {
  constexpr float kHalfWidth = 0.16f;
  constexpr float kBase = -0.44f;
  constexpr float kEdge = 0.25f;
  constexpr float kRow = 0.07f;
  const float rowLength = 2.0f * kHalfWidth;
  const int rows = static_cast<int>((kEdge - kBase) / kRow) + 1;
  const float lap = rows * (rowLength + kRow);
  float t = std::fmod(s, 2.0f * lap);
  const bool back = t > lap;
  if (back) t = 2.0f * lap - t;
  const int row = static_cast<int>(t / (rowLength + kRow));
  const float along = std::min(t - static_cast<float>(row) * (rowLength + kRow), rowLength);
  const float x = row % 2 == 0 ? -kHalfWidth + along : kHalfWidth - along;
  return {x, kBase + kRow * static_cast<float>(row)};
}

bool Painted(AutoPlayer& player) { return player.TappableButton("PatternButton") != nullptr; }

AutoTask TapNamed(AutoPlayer& player, const std::string& name) {
  engine::Button* button = player.TappableButton(name);
  if (!button) co_return;
  co_await player.TapButton(button);
  co_await player.Wait(5);
}

// Holds the brush and strokes the nail until the panel says the finger is painted.
AutoTask PaintNail(AutoPlayer& player, engine::Handle<engine::GameObject> tool, bool first) {
  engine::Handle<engine::Transform> tip = tool->transform().Find("RayPoint");
  engine::GameObject* seen = NailInView(player);
  if (!tip || !seen) co_return;
  engine::Handle<engine::GameObject> nail(seen);
  engine::Handle<engine::Transform> grip(&tool->transform());
  co_await player.Grab(grip);
  // Where along the stroke the finger aims; the tool trails it, so it paints a little behind.
  auto travelled = std::make_shared<float>(0.0f);
  auto frames = std::make_shared<int>(0);
  // About 1.2 nail widths a second: a stamp every physics step.
  constexpr float kSpeed = 0.022f;
  std::function<std::optional<glm::vec2>()> onNail = [nail, travelled]() -> std::optional<glm::vec2> {
    if (!LivePosition(nail)) return std::nullopt;
    *travelled += kSpeed;
    return glm::vec2(nail->transform().TransformPoint(glm::vec3(StrokePoint(*travelled), 0.0f)));
  };
  std::function<bool()> painted = [&player, frames, first] {
    if (first && ++*frames == 45) player.Midway();
    return Painted(player);
  };
  co_await player.HoldTipOn(grip, tip, std::move(onNail), std::move(painted), 900);
  player.Release();
  co_await player.Wait(3);
}

}  // namespace

AutoTask BrushPlay(AutoPlayer& player, engine::GameObject& seen) {
  engine::Handle<engine::GameObject> tool(&seen);
  co_await WaitForToolAtRest(player, tool);
  bool first = true;
  for (int finger = 0; finger < 10 && tool; ++finger) {
    if (player.TappableButton("Finish")) {
      co_await TapNamed(player, "Finish");
      co_return;
    }
    if (!Painted(player)) {
      // A colour of her own for this nail now and then, and a brush size.
      if (player.Pick(3) == 0) {
        co_await TapNamed(player, "ColorButton");
        co_await TapNamed(player, "Color" + std::to_string(player.Pick(8) + 1));
      }
      co_await TapNamed(player, "BrushSize" + std::to_string(player.Pick(3) + 1));
      co_await PaintNail(player, tool, first);
      first = false;
      if (!Painted(player)) co_return;
      if (player.Pick(2) == 0) {
        co_await TapNamed(player, "PatternButton");
        co_await TapNamed(player, "Pattern" + std::to_string(player.Pick(5) + 1));
      }
    }
    if (player.TappableButton("Finish")) continue;
    if (!player.TappableButton("NextFinger")) break;
    co_await TapNamed(player, "NextFinger");
    // The camera glides to the next finger for a second.
    co_await player.Wait(65);
  }
  // On the last finger with others still bare, or done: back to the whole hand.
  co_await TapNamed(player, "ZoomOut");
  co_await player.Wait(70);
}
