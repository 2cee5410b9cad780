/*
 * Builds the pedicure's tools and the wash panel as templates: each callback adds a view component
 * to the root and hands it the objects it works with. The two hand tools share one pattern, a
 * ToolKit build whose tip becomes the view's ray point, while the basin is drawn straight onto its
 * root and gets its own box collider.
 */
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
            // A tall see-through tub drawn over the sole: at the foot, heel and arch soak under
            // the water line and the toes stay above it; waiting below, its rim shows at the
            // screen's bottom edge.
            WorldKit::Draw(root, "foot_spa.svg", ToolKit::kToolOrder);
            // With no offset set, the box reaches 4.3 above and below the root, so the indicator
            // at 4.6 sits just over its top edge.
            root.AddComponent<engine::BoxCollider2D>().size = {5.4f, 8.6f};
            auto& water = root.AddComponent<engine::AudioSource>();
            water.SetClip("water");
            water.loop = true;
            // The loop is built silent and is heard only once its volume is raised.
            water.volume = 0.0f;
            // Bubbles rise from the water the whole time it is on screen.
            engine::ParticleSystem& bubbles = ToolKit::Spray(root, "Bubbles", {0.0f, -1.0f, 0.0f}, "particle_bubble.svg",
                                                             engine::kWhite, 30.0f);
            bubbles.shape = engine::EmitShape::Cone;
            bubbles.radius = 2.0f;
            // Six a second, each living 1.2 to 2 seconds, keeps roughly 7 to 12 bubbles alive;
            // their speed alone carries them about 0.7 to 2.4 units.
            bubbles.rateOverTime = 6.0f;
            bubbles.lifetime = {1.2f, 2.0f};
            bubbles.speed = {0.6f, 1.2f};
            bubbles.size = {0.15f, 0.3f};
            // The view is given no reference to the bubbles, unlike the callus remover's dust, so
            // they are switched on here.
            bubbles.gameObject().SetActive(true);
            auto& basin = root.AddComponent<BasinView>();
            basin.washTime = 80.0f;
            basin.indicator = &WorldKit::Indicator(root, "Indicator", {0.0f, 4.6f, 0.0f}, 0.9f);
          }};
}

engine::Template PedicureToolsLayout::BasinPanel() {
  return {"BasinPanel", [](engine::GameObject& root) {
            UIKit::Fill(root, "Area");
            auto& panel = root.AddComponent<UIBasinView>();
            // Anchored to the middle of the bottom edge, so the ring stays centred whatever the
            // screen's width.
            panel.uIRadialProgressBarView = &UIKit::Ring(root, {0.5f, 0.0f}, {0.0f, 220.0f});
          }};
}

engine::Template PedicureToolsLayout::BlisterRemover() {
  return {"BlisterRemover", [](engine::GameObject& root) {
            // tool_needle.svg: 0.4 x 2.6, tip at (0, +1.24).
            ToolKit::Tool tool = ToolKit::Build(root, "tool_needle.svg", {0.5f, 2.6f}, {0.0f, 1.24f}, "RayPoint");
            auto& remover = root.AddComponent<BlisterRemoverView>();
            remover.rayPoint = &tool.tip;
            // The art reaches 1.3 above its centre, half of 2.6, which leaves the indicator 0.6
            // clear of the needle's top.
            remover.indicator = &WorldKit::Indicator(root, "Indicator", {0.0f, 1.9f, 0.0f}, 0.6f);
          }};
}

engine::Template PedicureToolsLayout::CallusRemover() {
  return {"CallusRemover", [](engine::GameObject& root) {
            // tool_callus_remover.svg: 1.4 x 3.4, the roller's centre at (0, +1.30).
            ToolKit::Tool tool =
                ToolKit::Build(root, "tool_callus_remover.svg", {1.4f, 3.4f}, {0.0f, 1.30f}, "RayPoint");
            auto& machine = root.AddComponent<CallusesRemoverView>();
            machine.rayPoint = &tool.tip;
            machine.timeToRemoveCuticle = 0.5f;
            machine.indicator = &WorldKit::Indicator(root, "Indicator", {0.0f, 2.2f, 0.0f}, 0.6f);
            // A child of the tip, so the emitter follows the roller wherever the tool is moved.
            engine::ParticleSystem& dust = ToolKit::Spray(tool.tip.gameObject(), "Dust", {0.0f, 0.0f, 0.0f},
                                                          "particle_dust.svg", engine::ColorFromHex(0xFFF4E8u), 140.0f);
            machine.particleEffect = &dust.gameObject();
            auto& hum = root.AddComponent<engine::AudioSource>();
            hum.SetClip("motorHum");
            hum.loop = true;
            hum.volume = 0.0f;
          }};
}
