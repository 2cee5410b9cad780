#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

namespace engine {

enum class HapticKind : std::uint8_t { Light, Medium, Heavy, Success, Failure, Vibrate };

std::string_view HapticKindName(HapticKind kind);

// One pulse as it was asked for.
struct HapticPulse {
  HapticKind kind = HapticKind::Light;
  double time = 0.0;       // engine time (scaled seconds) when it was asked for
  bool delivered = false;  // a game controller rumbled or the device vibrated
};

// Haptic pulses of the game. Each pulse is recorded (the last kMaxRecent, oldest first, for
// tests and the debug overlay) and, when device output is on, rumbles the first connected game
// controller, or else the device's own vibration motor (a phone's, through SDL's haptics); with
// neither it is only recorded. Device output is off until the app turns it
// on (never in headless runs), and the SDL game-controller subsystem starts on the first pulse
// after that. Main thread only.
class Haptics {
 public:
  static constexpr size_t kMaxRecent = 64;

  static void LightImpact() { Pulse(HapticKind::Light); }
  static void MediumImpact() { Pulse(HapticKind::Medium); }
  static void HeavyImpact() { Pulse(HapticKind::Heavy); }
  static void Success() { Pulse(HapticKind::Success); }
  static void Failure() { Pulse(HapticKind::Failure); }
  static void Vibrate() { Pulse(HapticKind::Vibrate); }
  static void Pulse(HapticKind kind);

  // The player's switch: while off, pulses are neither sent nor recorded. On by default.
  static void SetEnabled(bool enabled);
  static bool Enabled();
  // Lets pulses reach a game controller (the app: `Haptics::SetDeviceOutput(!headless)`).
  static void SetDeviceOutput(bool on);

  static const std::deque<HapticPulse>& Recent();
  static void ClearRecent();
};

}  // namespace engine
