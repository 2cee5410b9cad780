#pragma once

#include "platform/Camera.hpp"
#include "platform/Component.hpp"
#include "platform/Handle.hpp"

// Holds the scene's main camera for the other controllers; no behaviour of its own.
class CameraController : public engine::Component {
 public:
  engine::Handle<engine::Camera> mainCamera;
};
