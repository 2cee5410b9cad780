#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/GameObject.hpp"
#include "platform/SpriteRenderer.hpp"

// Builders shared by the world scenes (hand, foot, final result, tools).
struct WorldKit {
  // The main camera's size at rest (half the visible height, in world units, on a 9:16 screen).
  static constexpr float kRestingCameraSize = 5.0f;

  // Draw order inside the world's one sorting layer.
  enum Order : int {
    kTable = -10,
    kSkin = 0,
    kNail = 1,
    kMark = 2,
    kPaint = 2,
    kStamps = 3,
    kPattern = 4,
    kGloss = 5,
    kCuticle = 6,
    kHangnail = 7,
    kClippings = 8,
    kIndicator = 10,
  };

  static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec3 position = glm::vec3(0.0f));
  static engine::SpriteRenderer& Draw(engine::GameObject& o, const std::string& file, int order, int variant = 0);
  // The salon table (ui_salon_background.svg, 6 x 11 units, drawn for 9:16) on `o`, centred on
  // the camera's resting view; other screen shapes get it enlarged until it covers them.
  static engine::SpriteRenderer& Table(engine::GameObject& o);
  // A gentle endless bob of `o`'s local y, so an indicator reads as "tap here".
  static void Bob(engine::GameObject& o, float height);
  // The bouncing arrow that asks for work on what it points at (its tip 0.2 below its centre),
  // inactive until shown.
  static engine::GameObject& Indicator(engine::GameObject& parent, const std::string& name, glm::vec3 position, float scale);
};
