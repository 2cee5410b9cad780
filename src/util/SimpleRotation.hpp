#pragma once

#include "platform/Component.hpp"

// Steady spinning, in degrees per second of the frame's duration. SimpleRotation, XRotation and
// YRotation turn about the object's own z, x and y axes; ZRotation about z, in the object's own
// space or (by default) the world's.
class SimpleRotation : public engine::Component {
 public:
  float rotationSpeed = 20.0f;

 protected:
  void OnUpdate() override;
};

class XRotation : public engine::Component {
 public:
  float rotationSpeed = 20.0f;

 protected:
  void OnUpdate() override;
};

class YRotation : public engine::Component {
 public:
  float rotationSpeed = 20.0f;

 protected:
  void OnUpdate() override;
};

class ZRotation : public engine::Component {
 public:
  float rotationSpeed = 20.0f;
  bool isSelf = false;

 protected:
  void OnUpdate() override;
};
