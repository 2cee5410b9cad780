#pragma once

#include "platform/Component.hpp"

// Sets the frame rate the loop aims for, once, when it is created.
class FPSHandler : public engine::Component {
 public:
  int fps = 60;

 protected:
  void OnCreate() override;
};
