#pragma once

#include <string>

namespace engine {

// Who the running program is, as the game registers it at start-up: names the engine needs for
// the per-user data directory, the window and messages, none of them the engine's own.
struct AppInfo {
  // The per-user data directory is ORGANISATION/APPLICATION under the platform's preference path.
  std::string organisation;
  std::string application;
  // The window title and the name in messages to the player.
  std::string title;
  std::string version;

  static void Register(AppInfo info);
  // Empty names until registered.
  static const AppInfo& Get();
};

}  // namespace engine
