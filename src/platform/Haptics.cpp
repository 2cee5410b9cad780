#include "platform/Haptics.hpp"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"

namespace engine {
namespace {

// Rumble strengths (low- and high-frequency motor, 0..1) and length of each pulse: impacts
// are short taps of rising weight; success is a bright buzz, failure a duller, longer one.
struct Rumble {
  float low;
  float high;
  Uint32 milliseconds;
};

Rumble RumbleOf(HapticKind kind) {
  switch (kind) {
    case HapticKind::Light: return {0.15f, 0.35f, 20};
    case HapticKind::Medium: return {0.4f, 0.55f, 35};
    case HapticKind::Heavy: return {0.85f, 0.75f, 60};
    case HapticKind::Success: return {0.25f, 0.7f, 120};
    case HapticKind::Failure: return {0.75f, 0.25f, 220};
    case HapticKind::Vibrate: return {0.9f, 0.9f, 400};
  }
  return {0.0f, 0.0f, 0};
}

struct HapticsState {
  std::deque<HapticPulse> recent;
  bool enabled = true;
  bool deviceOutput = false;
  bool subsystemTried = false;
  bool subsystemReady = false;
  SDL_GameController* controller = nullptr;
  bool hapticTried = false;
  SDL_Haptic* vibrator = nullptr;
};

HapticsState& State() {
  static HapticsState state;
  return state;
}

// The first attached game controller, opened on demand; a controller that was unplugged is
// dropped and the next one found. Null when none is connected.
SDL_GameController* Controller(HapticsState& s) {
  if (!s.subsystemTried) {
    s.subsystemTried = true;
    s.subsystemReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!s.subsystemReady) Log::Write(std::string("Game controllers are unavailable: ") + SDL_GetError());
  }
  if (!s.subsystemReady) return nullptr;
  if (s.controller && !SDL_GameControllerGetAttached(s.controller)) {
    SDL_GameControllerClose(s.controller);
    s.controller = nullptr;
  }
  if (!s.controller) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (!SDL_IsGameController(i)) continue;
      s.controller = SDL_GameControllerOpen(i);
      if (s.controller) break;
    }
  }
  return s.controller;
}

// The device's own vibration motor (a phone's, through SDL's haptic subsystem), opened once; null
// when there is none that can rumble.
SDL_Haptic* Vibrator(HapticsState& s) {
  if (s.hapticTried) return s.vibrator;
  s.hapticTried = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics() && !s.vibrator; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      s.vibrator = haptic;
    } else {
      SDL_HapticClose(haptic);
    }
  }
  return s.vibrator;
}

}  // namespace

std::string_view HapticKindName(HapticKind kind) {
  switch (kind) {
    case HapticKind::Light: return "light";
    case HapticKind::Medium: return "medium";
    case HapticKind::Heavy: return "heavy";
    case HapticKind::Success: return "success";
    case HapticKind::Failure: return "failure";
    case HapticKind::Vibrate: return "vibrate";
  }
  return "unknown";
}

void Haptics::Pulse(HapticKind kind) {
  HapticsState& s = State();
  if (!s.enabled) return;
  HapticPulse pulse;
  pulse.kind = kind;
  if (Engine* e = Engine::Current()) pulse.time = e->time().time;
  if (s.deviceOutput) {
    const Rumble r = RumbleOf(kind);
    if (SDL_GameController* c = Controller(s)) {
      pulse.delivered = SDL_GameControllerRumble(c, static_cast<Uint16>(r.low * 0xFFFF),
                                                 static_cast<Uint16>(r.high * 0xFFFF), r.milliseconds) == 0;
    }
    // A controller in the hands is what the player feels; otherwise the device itself vibrates.
    if (!pulse.delivered) {
      if (SDL_Haptic* vibrator = Vibrator(s)) {
        pulse.delivered = SDL_HapticRumblePlay(vibrator, std::max(r.low, r.high), r.milliseconds) == 0;
      }
    }
  }
  s.recent.push_back(pulse);
  while (s.recent.size() > kMaxRecent) s.recent.pop_front();
}

void Haptics::SetEnabled(bool enabled) { State().enabled = enabled; }

bool Haptics::Enabled() { return State().enabled; }

void Haptics::SetDeviceOutput(bool on) {
  HapticsState& s = State();
  s.deviceOutput = on;
  if (!on && s.controller) {
    SDL_GameControllerClose(s.controller);
    s.controller = nullptr;
  }
  if (!on && s.vibrator) {
    SDL_HapticClose(s.vibrator);
    s.vibrator = nullptr;
    s.hapticTried = false;
  }
}

const std::deque<HapticPulse>& Haptics::Recent() { return State().recent; }

void Haptics::ClearRecent() { State().recent.clear(); }

}  // namespace engine
