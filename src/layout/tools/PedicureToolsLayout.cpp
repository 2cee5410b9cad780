#include "layout/tools/PedicureToolsLayout.hpp"

#include "layout/ToolKit.hpp"
#include "layout/UIKit.hpp"
#include "layout/WorldKit.hpp"
#include "pedicure/BasinView.hpp"
#include "pedicure/BlisterRemoverView.hpp"
#include "pedicure/CallusesRemoverView.hpp"
#include "pedicure/UIBasinView.hpp"
#include "platform/Collider2D.hpp"
#include "platform/audio/AudioSource.hpp"
#include "util/UIRadialProgressBarView.hpp"

engine::Template PedicureToolsLayout::Basin() {
  return {"Basin", [](engine::GameObject& root) {
            root.tag = "Basin";
            // The water lies over the sole: the foot is in it.
            WorldKit::Draw(root, "foot_basin.svg", ToolKit::kToolOrder).color.a = 0.92f;
            root.AddComponent<engine::BoxCollider2D>().size = {5.0f, 3.6f};
            auto& water = root.AddComponent<engine::AudioSource>();
            water.SetClip("water");
            water.loop = true;
            water.volume = 0.0f;
            auto& basin = root.AddComponent<BasinView>();
            basin.washTime = 80.0f;
            basin.indicator = &WorldKit::Indicator(root, "Indicator", {0.0f, 2.3f, 0.0f}, 0.9f);
          }};
}

engine::Template PedicureToolsLayout::BasinPanel() {
  return {"BasinPanel", [](engine::GameObject& root) {
            UIKit::Fill(root, "Area");
            auto& panel = root.AddComponent<UIBasinView>();
            panel.uIRadialProgressBarView = &UIKit::Ring(root, {0.5f, 0.0f}, {0.0f, 220.0f});
          }};
}

engine::Template PedicureToolsLayout::BlisterRemover() {
  return {"BlisterRemover", [](engine::GameObject& root) {
            // tool_needle.svg: 0.4 x 2.6, tip at (0, +1.24).
            ToolKit::Tool tool = ToolKit::Build(root, "tool_needle.svg", {0.5f, 2.6f}, {0.0f, 1.24f}, "RayPoint");
            auto& remover = root.AddComponent<BlisterRemoverView>();
            remover.rayPoint = &tool.tip;
            remover.indicator = &WorldKit::Indicator(root, "Indicator", {0.0f, 1.9f, 0.0f}, 0.6f);
          }};
}

engine::Template PedicureToolsLayout::CallusRemover() {
  return {"CallusRemover", [](engine::GameObject& root) {
            // tool_pumice.svg: 1.6 x 1.2, grinding face at (0, +0.42).
            ToolKit::Tool tool = ToolKit::Build(root, "tool_pumice.svg", {1.6f, 1.2f}, {0.0f, 0.42f}, "RayPoint");
            auto& machine = root.AddComponent<CallusesRemoverView>();
            machine.rayPoint = &tool.tip;
            machine.timeToRemoveCuticle = 0.5f;
            machine.indicator = &WorldKit::Indicator(root, "Indicator", {0.0f, 1.2f, 0.0f}, 0.6f);
            engine::ParticleSystem& dust = ToolKit::Spray(tool.tip.gameObject(), "Dust", {0.0f, 0.0f, 0.0f},
                                                          "paint_stamp.svg", engine::ColorFromHex(0xFFF4E8u), 140.0f);
            machine.particleEffect = &dust.gameObject();
            auto& hum = root.AddComponent<engine::AudioSource>();
            hum.SetClip("motorHum");
            hum.loop = true;
            hum.volume = 0.0f;
          }};
}
