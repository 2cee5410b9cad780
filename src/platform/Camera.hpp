#pragma once

#include <glm/glm.hpp>

#include "platform/Color.hpp"
#include "platform/Component.hpp"
#include "platform/Tween.hpp"

namespace engine {

// An orthographic camera. It sits at its transform's position and rotation, looks along +z (the
// game keeps it at z = -10), and shows `orthographicSize` world units above and below its centre.
// The transform's scale is ignored. WorldToScreenMatrix is the matrix the renderer draws with, so
// conversions and pixels always agree, also for rotated and zoomed cameras. Screen space is pixels,
// origin bottom-left, y up; screen z is the distance in front of the camera.
class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  // The narrowest aspect (width / height) whose whole width the camera keeps in view: on a taller,
  // narrower screen the view grows in height instead of losing its sides, so what fits a 9:16
  // phone also fits a 9:21 one. 0 keeps the height at 2 × orthographicSize on every screen.
  float narrowestAspect = 0.0f;
  Color backgroundColor = ColorFromHex(0xF7E6EAu);

  // The main camera: the first live enabled camera tagged "MainCamera", else the first live
  // enabled camera; null when there is none.
  static Camera* Main();

  // Pixel size of what the camera renders into (the current render system's output; 540x960
  // when no renderer is running, as in logic-only tests).
  static glm::ivec2 ScreenSize();

  glm::mat4 WorldToScreenMatrix(glm::ivec2 screenSize) const;
  glm::mat4 WorldToScreenMatrix() const { return WorldToScreenMatrix(ScreenSize()); }
  // Screen pixels per world unit at the current size.
  float PixelsPerUnit() const;
  // ... on a screen of `screenSize` pixels at orthographic size `size`.
  float PixelsPerUnit(glm::ivec2 screenSize, float size) const;

  glm::vec3 WorldToScreen(const glm::vec3& world) const;
  // The world point under `pixel` on the plane `distance` in front of the camera (10 = the z = 0
  // plane for a camera at z = -10).
  glm::vec3 ScreenToWorld(const glm::vec3& screen) const;
  glm::vec2 ScreenToWorld(const glm::vec2& pixel) const { return glm::vec2(ScreenToWorld(glm::vec3(pixel, 10.0f))); }

  // Tweens orthographicSize to `end`, bound to this camera's life; the sprites on screen are
  // rasterised for the end size at once, so the zoom never rasterises while it runs.
  Tween TweenOrthoSize(float end, float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
