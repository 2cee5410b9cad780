#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Component.hpp"
#include "platform/Routine.hpp"

// The social network's app-event service as it runs here: events go to the event log with sdk
// "social". Initialising finishes on the next frame; events logged before that are queued and
// delivered, in order, when it finishes, so nothing raised during start-up is lost.
// Process-wide: it stays initialised across scene loads.
class SocialAppEvents {
 public:
  static bool IsInitialized();
  // Starts initialising. The wait runs as a routine of `host`; if the host goes before the next
  // frame, a later Init (from the next host) finishes it. `onInitComplete` runs once it has
  // finished (test IsInitialized() for success); `onHideGame` is called when the service would
  // cover the game (never, here).
  static void Init(engine::Component& host, std::function<void()> onInitComplete, std::function<void(bool)> onHideGame);
  // Tells the service the app is in front; counted, not logged as an event.
  static void ActivateApp();
  static int ActivationCount();
  // An app event with optional parameters (a JSON object).
  static void LogAppEvent(const std::string& name, const nlohmann::ordered_json& params = nlohmann::ordered_json::object());
  static size_t QueuedCount();

  // For tests: make the next initialisation fail, and start over as a fresh process would.
  static void SetFailInit(bool fail);
  static void ResetForTests();

 private:
  static engine::Routine FinishInitNextFrame();
  static void FinishInit();
};
