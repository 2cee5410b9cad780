#include "manicure/ToolPoolerView.hpp"

#include "core/Controller.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "platform/Scene.hpp"

void ToolPoolerView::DestroyAllTools() {
  for (auto& point : poolPoints) {
    if (!point || !point->gameObject().ActiveInHierarchy()) continue;
    // The tool is the pool point's first active child.
    for (engine::Transform* child : point->Children()) {
      if (child->gameObject().ActiveSelf()) {
        scene().Destroy(child->gameObject());
        break;
      }
    }
  }
}

void ToolPoolerView::PoolTools(bool isSingleFingerMode) {
  DestroyAllTools();
  LevelController* lc = Controller::Level();
  if (!lc) return;
  const Step* step = nullptr;
  if (GlobalData::isPlayingManicure) {
    step = lc->GetManicureStep();
  } else if (GlobalData::isPlayingPedicure) {
    step = lc->GetPedicureStep();
  }
  if (!step || (!isSingleFingerMode && step->fingerView)) return;
  for (size_t i = 0; i < step->tools.size() && i < poolPoints.size(); ++i) {
    engine::Transform* point = poolPoints[i].Get();
    if (!step->tools[i] || !point) continue;
    engine::GameObject& tool = scene().Instantiate(step->tools[i], point);
    tool.transform().SetLocalPosition(point->LocalPosition() + glm::vec3(0.0f, -10.0f, 0.0f));
  }
}
