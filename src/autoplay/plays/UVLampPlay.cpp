// The UV lamp cures by itself: watch its display count down. Now and then (a seeded choice) the
// player tries the swipes first: a swipe to the left pulls the lamp down, one to the right
// brings it back and it counts again from 60.
#include <cctype>
#include <functional>
#include <string>
#include <utility>

#include "autoplay/plays/Plays.hpp"
#include "autoplay/plays/ToolPlayKit.hpp"
#include "platform/Camera.hpp"
#include "platform/GameObject.hpp"
#include "platform/TextMesh.hpp"
#include "platform/Transform.hpp"

namespace {

// What the lamp's display reads, or empty when it cannot be seen.
std::string Display(const engine::Handle<engine::GameObject>& lamp) {
  if (!lamp || lamp->IsDestroyRequested()) return {};
  engine::Transform* counter = lamp->transform().Find("Counter");
  const engine::TextMesh* text = counter ? counter->gameObject().GetComponent<engine::TextMesh>() : nullptr;
  return text ? text->text : std::string();
}

// The number on the display, or -1 while it shows none.
int Shown(const engine::Handle<engine::GameObject>& lamp) {
  const std::string text = Display(lamp);
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return -1;
  return std::stoi(text);
}

// A finger pressed in the middle of the screen, slid `pixels` sideways and lifted.
AutoTask Swipe(AutoPlayer& player, float pixels) {
  const glm::ivec2 screen = engine::Camera::ScreenSize();
  const glm::vec2 start(screen.x * 0.5f - pixels * 0.5f, screen.y * 0.45f);
  player.Release();
  co_await player.GlideTo(start);
  player.Press();
  co_await player.Wait(1);
  const glm::vec2 end = start + glm::vec2(pixels, 0.0f);
  co_await player.GlideTo(end);
  player.Release();
  co_await player.Wait(1);
}

}  // namespace

AutoTask UVLampPlay(AutoPlayer& player, engine::GameObject& seen) {
  engine::Handle<engine::GameObject> lamp(&seen);
  const float swipe = engine::Camera::ScreenSize().x * 0.4f;
  // The display reads 60 until the lamp is on and counting.
  std::function<bool()> counting = [lamp] {
    const int n = Shown(lamp);
    return n >= 0 && n <= 40;
  };
  co_await player.WaitUntil(std::move(counting), 240);
  if (!lamp) co_return;
  player.Midway();
  if (player.Pick(2) == 0) {
    co_await Swipe(player, -swipe);
    // Away, the lamp is dark and its display is back at 60.
    std::function<bool()> away = [lamp] { return !lamp || Shown(lamp) == 60; };
    co_await player.WaitUntil(std::move(away), 120);
    co_await player.Wait(15);
    co_await Swipe(player, swipe);
  }
  std::function<bool()> gone = [lamp] { return !lamp || lamp->IsDestroyRequested() || !lamp->ActiveInHierarchy(); };
  co_await player.WaitUntil(std::move(gone), 600);
}
