#include "manicure/DragController.hpp"

#include <algorithm>
#include <vector>

#include "core/GlobalData.hpp"
#include "manicure/DragTool.hpp"
#include "platform/Collider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/WorldPick.hpp"

namespace {

// Destroying takes effect at the end of the frame; a tool asked to go is already gone for us.
bool Usable(const engine::GameObject& tool) { return tool.ActiveInHierarchy() && !tool.IsDestroyRequested(); }

}  // namespace

void DragController::OnStart() { cam = engine::Camera::Main(); }

engine::Camera* DragController::Cam() {
  // A camera made after the first frame (or a replaced one) is picked up on first use.
  if (!cam) cam = engine::Camera::Main();
  return cam.Get();
}

void DragController::OnUpdate() {
  const engine::Input& input = engine().input();
  HandlePointer(input.PointerDown(), input.PointerUp(), input.PointerPosition());
}

void DragController::HandlePointer(bool wentDown, bool released, glm::vec2 screenPosition) {
  if (wentDown) {
    if (engine::Camera* camera = Cam()) {
      engine::Collider2D* hit = engine::PickWorld(engine(), screenPosition, camera);
      if (hit && hit->gameObject().layer == LAYERS::TOOLS_LAYER) {
        draggingObj = &hit->gameObject().transform();
        isDragging = true;
      }
    }
  }
  if (isDragging && released) isDragging = false;
}

void DragController::OnPhysicsStep() {
  engine::Transform* tool = draggingObj.Get();
  // A tool destroyed or switched off under the finger stops being moved and served at once;
  // isDragging stays set until the finger lifts.
  if (!tool || !isDragging || !Usable(tool->gameObject())) return;
  engine::Camera* camera = Cam();
  if (!camera) return;

  const glm::vec2 world = camera->ScreenToWorld(engine().input().PointerPosition());
  mousePos = glm::vec3(world, 0.0f);
  const glm::vec3 current = tool->Position();
  const glm::vec3 target(world.x, world.y, current.z);
  // Capped at the whole way so a long step never overshoots the finger.
  const float t = std::min(1.0f, engine().time().DeltaTime() * kFollowRate);
  tool->SetPosition(current + (target - current) * t);

  Dispatch(tool->gameObject());
}

void DragController::Dispatch(engine::GameObject& tool) {
  std::vector<DragTool*> tools = tool.GetComponents<DragTool>();
  std::stable_sort(tools.begin(), tools.end(),
                   [](const DragTool* a, const DragTool* b) { return a->GetDragOrder() < b->GetDragOrder(); });
  // Held by handle: a drag step may destroy or deactivate the tool, after which the rest of
  // the list is not served.
  engine::Handle<engine::GameObject> alive(&tool);
  for (DragTool* t : tools) {
    if (!alive || !Usable(*alive)) return;
    t->OnDragStep();
  }
}
