/*
 * Swaps the tools on screen for those of the current step and prepares the art of upcoming ones.
 * PoolTools clears the pool points first and then instantiates the step's tools under them; ToolAt
 * decides which child counts as a point's tool. PrepareArt reads the client's step lists directly,
 * since it also needs the step after the current one.
 */
#include "manicure/ToolPoolerView.hpp"

#include <string>

#include "core/Controller.hpp"
#include "core/GlobalData.hpp"
#include "core/LevelController.hpp"
#include "platform/Log.hpp"
#include "platform/RenderSystem.hpp"
#include "platform/Scene.hpp"

engine::GameObject* ToolPoolerView::ToolAt(size_t i) const {
  engine::Transform* point = i < poolPoints.size() ? poolPoints[i].Get() : nullptr;
  // A point hidden in the hierarchy reports no tool, so DestroyAllTools leaves its children alone.
  if (!point || !point->gameObject().ActiveInHierarchy()) return nullptr;
  for (engine::Transform* child : point->Children()) {
    engine::GameObject& object = child->gameObject();
    // A tool already asked to go still stands until the end of the frame; skipping it keeps a
    // second PoolTools in the same frame from leaving the first one's tools behind.
    if (object.ActiveSelf() && !object.IsDestroyRequested()) return &object;
  }
  return nullptr;
}

void ToolPoolerView::DestroyAllTools() {
  for (size_t i = 0; i < poolPoints.size(); ++i) {
    if (engine::GameObject* tool = ToolAt(i)) scene().Destroy(*tool);
  }
}

void ToolPoolerView::PoolTools(bool isSingleFingerMode) {
  // Comes before the early returns, so the old tools go even when the new step shows none.
  DestroyAllTools();
  LevelController* lc = Controller::Level();
  if (!lc) return;
  const Step* step = nullptr;
  if (GlobalData::isPlayingManicure) {
    step = lc->GetManicureStep();
  } else if (GlobalData::isPlayingPedicure) {
    step = lc->GetPedicureStep();
  }
  // A step with fingerView set needs isSingleFingerMode; other steps get their tools in either
  // mode.
  if (!step || (!isSingleFingerMode && step->fingerView)) return;
  if (step->tools.size() > poolPoints.size()) {
    engine::Log::Write("Step " + step->name + " has " + std::to_string(step->tools.size()) + " tools for " +
                       std::to_string(poolPoints.size()) + " pool points; the extra tools are not placed");
  }
  for (size_t i = 0; i < step->tools.size() && i < poolPoints.size(); ++i) {
    engine::Transform* point = poolPoints[i].Get();
    if (!step->tools[i] || !point) continue;
    engine::GameObject& tool = scene().Instantiate(step->tools[i], point);
    // The point's own local position is counted again inside the point: with the point at (2, 1,
    // 0), the tool starts at local (2, -9, 0).
    tool.transform().SetLocalPosition(point->LocalPosition() + glm::vec3(0.0f, -10.0f, 0.0f));
  }
}

void ToolPoolerView::PrepareArt(engine::RenderSystem& renders) {
  LevelController* lc = Controller::Level();
  const Client* client = lc ? lc->GetClient() : nullptr;
  if (!client) return;
  // The procedure under way, else the manicure, which comes first.
  const bool pedicure = GlobalData::isPlayingPedicure;
  const int position = pedicure ? lc->GetPedicureStepIndex() : lc->GetManicureStepIndex();
  // Positions count from 1 and list indexes from 0. At position 3 of 5, entries 2 and 3 are
  // prepared; at position 5, next = 6 fails the range test and only entry 4 is.
  for (int next = position; next <= position + 1; ++next) {
    const Step* step = nullptr;
    if (pedicure && next >= 1 && next <= static_cast<int>(client->pedicureSteps.size())) {
      step = client->pedicureSteps[static_cast<size_t>(next - 1)];
    } else if (!pedicure && next >= 1 && next <= static_cast<int>(client->manicureSteps.size())) {
      step = client->manicureSteps[static_cast<size_t>(next - 1)];
    }
    if (!step) continue;
    for (size_t i = 0; i < step->tools.size() && i < poolPoints.size(); ++i) {
      if (engine::Transform* point = poolPoints[i].Get(); point && step->tools[i]) renders.Prepare(step->tools[i], point, false);
    }
  }
}
