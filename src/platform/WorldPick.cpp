/*
 * Finds the collider under a screen touch: the UI is asked first, then a camera maps the point
 * into the world for the physics overlap test.
 */
#include "platform/WorldPick.hpp"

#include "platform/Camera.hpp"
#include "platform/Engine.hpp"
#include "platform/PhysicsWorld.hpp"
#include "platform/ui/EventSystem.hpp"

namespace engine {

Collider2D* PickWorld(Engine& engine, glm::vec2 screen, const Camera* camera, int layerMask) {
  // Without a current, enabled event system nothing hides the world.
  if (const EventSystem* ui = EventSystem::Current(); ui && ui->enabled && ui->Raycast(screen)) return nullptr;
  if (!camera) camera = Camera::Main();
  if (!camera) return nullptr;
  return PickWorldPoint(engine, camera->ScreenToWorld(screen), layerMask);
}

Collider2D* PickWorldPoint(Engine& engine, glm::vec2 world, int layerMask) {
  return engine.physics().OverlapPoint(world, layerMask);
}

}  // namespace engine
