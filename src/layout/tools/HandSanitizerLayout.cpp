/*
 * Builds the sanitizer bottle as a template whose callback puts the art, the nozzle point, a mist
 * emitter and a two-state animator together under one root object. The view is handed the nozzle
 * point and the mist object, while the isSpraying flag alone moves the animator between rest and
 * shaking.
 */
#include "layout/tools/HandSanitizerLayout.hpp"

#include "layout/ToolKit.hpp"
#include "manicure/HandSanitizerView.hpp"
#include "platform/Animator.hpp"

engine::Template HandSanitizerLayout::Bottle() {
  return {"HandSanitizer", [](engine::GameObject& root) {
            // tool_sanitizer.svg: 1.4 x 2.4, nozzle tip at (-0.36, +1.05).
            ToolKit::Tool tool = ToolKit::Build(root, "tool_sanitizer.svg", {1.4f, 2.4f}, {-0.36f, 1.05f}, "SprayPoint");
            auto& bottle = root.AddComponent<HandSanitizerView>();
            bottle.sprayPoint = &tool.tip;
            bottle.timeToWash = 0.6f;
            // The mist leaves the nozzle downwards-left, onto the mark below it.
            engine::ParticleSystem& mist = ToolKit::Spray(tool.tip.gameObject(), "Mist", {0.0f, 0.0f, 0.0f},
                                                          "particle_mist.svg", engine::kWhite, 50.0f);
            // Straight up turned by 160 degrees points along about (-0.34, -0.94): mostly down and
            // a little left.
            mist.transform().SetLocalEulerAngles({0.0f, 0.0f, 160.0f});
            bottle.particleEffet = &mist.gameObject();
            // The bottle shakes a little while it sprays.
            auto& anim = root.AddComponent<engine::Animator>();
            anim.AddState("Idle", engine::AnimationClip("Idle").WithLength(1.0f).Looping());
            // The path aims the pulse at the Art child, so the root's own scale is left alone.
            anim.AddState("Spraying", engine::AnimationClip("Spraying").Pulse(1.0f, 1.05f, 0.25f, {.path = "Art"}).Looping());
            anim.AddTransition("Idle", "Spraying").WhenBool("isSpraying", true);
            anim.AddTransition("Spraying", "Idle").WhenBool("isSpraying", false);
          }};
}
