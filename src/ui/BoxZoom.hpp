#pragma once

#include <glm/glm.hpp>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"

// The zoom of the game's pop-up boxes (the message box, the coin messages): opening grows a box
// from nothing past its size and settles it, closing swells it and shrinks it away, each step
// 0.2 s. Boxes are flat: z scale 0 while they zoom.
struct BoxZoom {
  static constexpr float kStepSeconds = 0.2f;
  static inline const glm::vec3 kOvershoot{1.1f, 1.1f, 0.0f};
  static inline const glm::vec3 kFull{1.0f, 1.0f, 0.0f};
  static inline const glm::vec3 kGone{0.0f, 0.0f, 0.0f};

  // Starts one zoom of `box` to `scale` over kStepSeconds as a routine of `owner`; the caller
  // waits for the handle (and keeps it to stop it). A box that is gone gives a wait of the same
  // length instead, so the timing holds either way.
  static engine::RoutineHandle Step(engine::Component& owner, engine::Handle<engine::GameObject> box, glm::vec3 scale);
};
