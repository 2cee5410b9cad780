#pragma once

#include <glm/glm.hpp>

#include "platform/Routine.hpp"

// Process-wide play flags shared by the flow, the tools and the pages. Never stored: every run
// starts with all of them false.
struct GlobalData {
  // Exactly one of the two is true while a procedure is played; both false on the menu and on
  // the final result.
  static inline bool isPlayingManicure = false;
  static inline bool isPlayingPedicure = false;
  // The back key does nothing on in-game pages while this is set.
  static inline bool isInGamePlay = false;
  // The main menu hides at once after a revive instead of animating.
  static inline bool isReviveTaken = false;
  static inline bool isToMove = false;
  static inline bool isInPurchasePage = false;
  static inline bool isToShowGameOverUI = false;
};

// Stored key names, skin names and service settings.
struct CONSTANT {
  static constexpr const char* GAME_LEVEL = "GAME_LEVEL";
  static constexpr const char* MANICURE_STEP = "MANICURE_STEP";
  static constexpr const char* PEDICURE_STEP = "PEDICURE_STEP";
  static constexpr const char* MANICURE_COMPLETE = "MANICURE_COMPLETE";
  static constexpr const char* PEDICURE_COMPLETE = "PEDICURE_COMPLETE";
  static constexpr const char* CLIENT_DRESS = "CLIENT_DRESS";
  static constexpr const char* CLIENT_HAIR = "CLIENT_HAIR";
  static constexpr const char* CLIENT_INDEX = "CLIENT_INDEX";
  static constexpr const char* BRUSH_COLOR = "BRUSH_COLOR";
  static constexpr const char* AUTO_PLAY = "AUTO_PLAY";
  static constexpr const char* BEST_SCORE_KEY = "best_score_key";
  // Not one of the named constants of the progress table, but reset with it.
  static constexpr const char* NAIL_SHAPE_TUTORIAL = "NAIL_SHAPE_TUTORIAL";

  static constexpr const char* WHITE_SKIN = "WHITE_SKIN";
  static constexpr const char* BROWN_SKIN = "BROWN_SKIN";
  static constexpr const char* BLACK_SKIN = "BLACK_SKIN";

  // Settings of the outside services (no network is connected in this build).
  static constexpr const char* LEADERBOARD_ID = "nail_salon_best_score";
  static constexpr const char* RATE_URL = "https://example.com/nail-salon/store-page";
  static constexpr const char* FB_PAGE = "https://example.com/nail-salon/studio-page";
};

struct LAYERS {
  // The drag controller picks up a tool only on this layer.
  static inline int TOOLS_LAYER = 15;
};

struct Vect {
  static inline const glm::vec3 one{1.0f, 1.0f, 1.0f};
  static inline const glm::vec3 zero{0.0f, 0.0f, 0.0f};
  static inline const glm::vec3 forward{0.0f, 0.0f, 1.0f};
};

struct PV {
  static inline const glm::vec3 v_1_1_1{1.0f, 1.0f, 1.0f};
  static inline const engine::WaitSeconds wait_4s{4.0};
};
