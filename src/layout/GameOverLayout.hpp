#pragma once

#include "platform/Scene.hpp"

// The end-of-visit page shown after the final result: the score card with the best score, the
// coin balance, the offers that stand (free gift, a surprise item for coins, the social page's
// like; coins for a video only while videos can be had), and the way on to the next client.
// Its menu opens once the page has arrived; that is when the rating prompt may take its turn.
struct GameOverLayout {
  static constexpr const char* kPage = "GameOverPage";
  // Seconds after the menu opens before a rating prompt whose turn has come is shown.
  static constexpr float kRatingDelay = 0.8f;

  static engine::Template Page();
};
