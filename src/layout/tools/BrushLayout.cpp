#include "layout/tools/BrushLayout.hpp"

#include "layout/ToolKit.hpp"
#include "layout/WorldKit.hpp"
#include "manicure/BrushView.hpp"
#include "platform/SpriteRenderer.hpp"

engine::Template BrushLayout::Brush() {
  return {"Brush", [](engine::GameObject& root) {
            // tool_brush.svg: 0.8 x 3.1, bristle tip at (0, +1.47).
            ToolKit::Tool tool = ToolKit::Build(root, "tool_brush.svg", {0.8f, 3.1f}, {0.0f, 1.47f}, "RayPoint");
            auto& brush = root.AddComponent<BrushView>();
            brush.rayPoint = &tool.tip;
            brush.sprite = &tool.art;
            brush.brushTemplate = Stamp();
            brush.initRotation = {0.0f, 0.0f, 50.0f};
            // The bristles' paint (same canvas as the brush) wears the brush colour.
            brush.paint = &ToolKit::Draw(ToolKit::Child(tool.art.gameObject(), "Paint"), "tool_brush_paint.svg",
                                         ToolKit::kToolOrder + 1);
          }};
}

engine::Template BrushLayout::Stamp() {
  return {"Stamp", [](engine::GameObject& root) {
            auto& art = root.AddComponent<engine::SpriteRenderer>(engine::Sprite{"paint_stamp.svg"});
            // The brush raises a new stamp's order by one, onto the stamps' own layer.
            art.orderInLayer = WorldKit::kStamps - 1;
            art.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
          }};
}
