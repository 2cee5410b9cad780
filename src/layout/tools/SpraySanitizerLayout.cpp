#include "layout/tools/SpraySanitizerLayout.hpp"

#include "layout/ToolKit.hpp"
#include "manicure/SpraySanitizerView.hpp"

engine::Template SpraySanitizerLayout::Bottle() {
  return {"SpraySanitizer", [](engine::GameObject& root) {
            // tool_spray.svg: 1.5 x 2.6, nozzle at (-0.45, +1.06).
            ToolKit::Tool tool = ToolKit::Build(root, "tool_spray.svg", {1.5f, 2.6f}, {-0.45f, 1.06f}, "RayPoint");
            auto& spray = root.AddComponent<SpraySanitizerView>();
            spray.rayPoint = &tool.tip;
            // A wide cloud of mist puffs that drifts down over the hand and lasts while the bottle
            // waits: each puff grows and fades.
            engine::ParticleSystem& mist = ToolKit::Spray(tool.tip.gameObject(), "Mist", {0.0f, 0.0f, 0.0f},
                                                          "particle_mist.svg", engine::kWhite, 70.0f);
            mist.transform().SetLocalEulerAngles({0.0f, 0.0f, 160.0f});
            mist.rateOverTime = 60.0f;
            mist.lifetime = {0.7f, 1.3f};
            mist.speed = {1.0f, 2.2f};
            mist.size = {0.3f, 0.5f};
            mist.sizeOverLifetime = engine::LifeCurve(0.5f, 1.5f);
            mist.drag = 1.5f;
            spray.particleEffect = &mist.gameObject();
          }};
}
