#pragma once

#include <glm/glm.hpp>

#include "platform/Component.hpp"

// Steady spinning, `rotationSpeed` degrees per second of the frame's duration, about one axis of
// the object's own: SimpleRotation and ZRotation turn about z, XRotation about x, YRotation
// about y. ZRotation turns in the world's space unless `isSelf` is set.
class AxisRotation : public engine::Component {
 public:
  float rotationSpeed = 20.0f;

 protected:
  explicit AxisRotation(glm::vec3 axis) : axis_(axis) {}
  // This frame's turn, in Euler degrees.
  glm::vec3 Turn() const;
  void OnUpdate() override;

 private:
  glm::vec3 axis_;
};

class SimpleRotation : public AxisRotation {
 public:
  SimpleRotation() : AxisRotation({0.0f, 0.0f, 1.0f}) {}
};

class XRotation : public AxisRotation {
 public:
  XRotation() : AxisRotation({1.0f, 0.0f, 0.0f}) {}
};

class YRotation : public AxisRotation {
 public:
  YRotation() : AxisRotation({0.0f, 1.0f, 0.0f}) {}
};

class ZRotation : public AxisRotation {
 public:
  ZRotation() : AxisRotation({0.0f, 0.0f, 1.0f}) {}
  bool isSelf = false;

 protected:
  void OnUpdate() override;
};
