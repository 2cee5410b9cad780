#pragma once

#include "platform/Component.hpp"

// Turns its object every frame so that its forward axis points at the main camera, with the
// world's down direction as the "up" hint (so it faces the camera upside down compared with a
// usual look-at). Without a camera, or with the camera straight above or below, it stays as it is.
class Billboard : public engine::Component {
 protected:
  void OnUpdate() override;
};
