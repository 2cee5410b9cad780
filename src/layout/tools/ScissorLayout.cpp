#include "layout/tools/ScissorLayout.hpp"

#include "layout/ToolKit.hpp"
#include "layout/UIKit.hpp"
#include "manicure/ScissorView.hpp"
#include "manicure/UIHangNailView.hpp"

namespace {

constexpr const char* kOpenArt = "tool_scissors_open.svg";
constexpr const char* kClosedArt = "tool_scissors_closed.svg";
// The blades' meeting point, the same on both pictures.
constexpr glm::vec2 kBladesMeet{0.0f, 1.05f};

}  // namespace

engine::Template ScissorLayout::Scissors() {
  return {"Scissors", [](engine::GameObject& root) {
            // 1.3 x 2.9; the open and shut pictures share one canvas, pivot and tip.
            ToolKit::Tool tool = ToolKit::Build(root, kClosedArt, {1.3f, 2.9f}, kBladesMeet, "RayPoint");
            // The art child only carries the two pictures, so an animator can still move both.
            tool.art.SetEnabled(false);
            auto& scissors = root.AddComponent<ScissorView>();
            scissors.rayPoint = &tool.tip;
            engine::GameObject& opened = ToolKit::Child(tool.art.gameObject(), "Open");
            ToolKit::Draw(opened, kOpenArt, ToolKit::kToolOrder);
            engine::GameObject& shut = ToolKit::Child(tool.art.gameObject(), "Close");
            ToolKit::Draw(shut, kClosedArt, ToolKit::kToolOrder);
            scissors.open = &opened;
            scissors.close = &shut;

            // Shown from the start: the scissors wait to be picked up.
            engine::GameObject& hint = ToolKit::Hint(root, "Hint", {0.0f, 1.5f, 0.0f}, 0.6f);
            hint.SetActive(true);
            scissors.indicator = &hint;
          }};
}

engine::Template ScissorLayout::Panel() {
  return {"HangnailPanel", [](engine::GameObject& root) {
            root.AddComponent<engine::UIRect>().Stretch();
            engine::Handle<UIHangNailView> view(&root.AddComponent<UIHangNailView>());
            // Back to the whole hand, where the step panels of the other steps have theirs.
            const glm::vec2 bottom{0.5f, 0.0f};
            UIKit::Picture(root, "Tray", "ui_tray.svg", bottom, {-360.0f, 170.0f}, {220.0f, 196.0f});
            UIKit::RoundButton(
                root, "BackButton", "icon_zoom_out.svg", bottom, {-360.0f, 170.0f},
                [view] {
                  if (view) view->Back();
                },
                "ui_button_round_lilac.svg");
          }};
}
