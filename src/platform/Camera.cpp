/*
 * Converts between world units and screen pixels for an orthographic view, and picks the main
 * camera from a shared list that OnEnable and OnDisable maintain. Both point conversions go
 * through WorldToScreenMatrix, whose scale comes from PixelsPerUnit, so a changed orthographicSize
 * shows in the next conversion.
 */
#include "platform/Camera.hpp"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/Renderer.hpp"

namespace engine {
namespace {
// Enabled cameras in the order they were enabled.
std::vector<Handle<Camera>>& Cameras() {
  static std::vector<Handle<Camera>> cameras;
  return cameras;
}
}  // namespace

void Camera::OnEnable() { Cameras().push_back(Handle<Camera>(this)); }

void Camera::OnDisable() {
  // Handles whose camera is gone are swept out along with this one; until then Main skips them.
  std::erase_if(Cameras(), [this](const Handle<Camera>& c) { return !c || c.Get() == this; });
}

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (const auto& handle : Cameras()) {
    Camera* c = handle.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

glm::ivec2 Camera::ScreenSize() {
  if (RenderSystem* system = RenderSystem::Current()) return system->renderer().OutputSize();
  return {540, 960};
}

glm::mat4 Camera::WorldToScreenMatrix(glm::ivec2 screenSize) const {
  const glm::vec2 size = glm::max(glm::vec2(screenSize), glm::vec2(1.0f));
  const float pixelsPerUnit = PixelsPerUnit(screenSize, orthographicSize);
  glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
  glm::mat4 screen = glm::translate(glm::mat4(1.0f), glm::vec3(size * 0.5f, 0.0f)) *
                     glm::scale(glm::mat4(1.0f), glm::vec3(pixelsPerUnit, pixelsPerUnit, 1.0f));
  // Read from right to left: the world moves into camera space, is scaled to pixels, then shifted
  // so the camera's centre lands mid-screen. z is not scaled and stays a distance in world units.
  return screen * glm::inverse(cameraToWorld);
}

float Camera::PixelsPerUnit() const { return PixelsPerUnit(ScreenSize(), orthographicSize); }

float Camera::PixelsPerUnit(glm::ivec2 screenSize, float size) const {
  const glm::vec2 screen = glm::max(glm::vec2(screenSize), glm::vec2(1.0f));
  // Keeps the divisions below from dividing by zero when size is zero or negative.
  const float halfHeight = std::max(size, 1e-6f);
  const float byHeight = screen.y / (2.0f * halfHeight);
  if (narrowestAspect <= 0.0f) return byHeight;
  // The smaller scale shows more. At 1080 x 2520, size 5 and narrowestAspect 0.5625, height gives
  // 252 and width 1080 / 5.625 = 192; 192 wins, so the view is 5.625 units wide and 13.125 high
  // instead of 10.
  return std::min(byHeight, screen.x / (2.0f * halfHeight * narrowestAspect));
}

glm::vec3 Camera::WorldToScreen(const glm::vec3& world) const {
  return glm::vec3(WorldToScreenMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Camera::ScreenToWorld(const glm::vec3& screen) const {
  return glm::vec3(glm::inverse(WorldToScreenMatrix()) * glm::vec4(screen, 1.0f));
}

Tween Camera::TweenOrthoSize(float end, float seconds) {
  if (RenderSystem* system = RenderSystem::Current()) system->PrepareZoom(*this, end, seconds);
  return engine().tweens().To(this, [this] { return orthographicSize; }, [this](float s) { orthographicSize = s; }, end, seconds);
}

}  // namespace engine
