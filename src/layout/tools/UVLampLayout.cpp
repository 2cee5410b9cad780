#include "layout/tools/UVLampLayout.hpp"

#include <string>

#include "layout/ToolKit.hpp"
#include "manicure/UVLampView.hpp"
#include "platform/Animator.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/TextMesh.hpp"
#include "platform/audio/AudioSource.hpp"

namespace {

// The lamp stands behind the fingers, so they reach into its opening and the nails stay in
// view; its light falls on them from in front.
constexpr int kLampShadowOrder = -6;
constexpr int kLampOrder = -5;
constexpr int kLampFaceOrder = -4;
constexpr int kCounterOrder = -3;
constexpr int kLightOrder = ToolKit::kEffectOrder;
constexpr int kHintOrder = ToolKit::kEffectOrder + 1;

constexpr engine::Color kViolet = engine::ColorFromHex(0xB58CFFu);
// Light lilac on the lamp's dark screen.
constexpr engine::Color kDisplayText = engine::ColorFromHex(0xE9DDFFu);

engine::TrackOptions At(const std::string& path, bool pingPong = false) {
  engine::TrackOptions options;
  options.path = path;
  options.pingPong = pingPong;
  return options;
}

engine::ParticleSystem& Glitter(engine::GameObject& lamp) {
  // Violet motes drifting up through the opening and fading, slower and wider than a spray.
  engine::ParticleSystem& p =
      ToolKit::Spray(lamp, "CuringParticles", {0.0f, -0.9f, 0.0f}, "paint_stamp.svg", kViolet, 40.0f);
  p.orderInLayer = kLightOrder;
  p.rateOverTime = 28.0f;
  p.lifetime = {0.6f, 1.1f};
  p.speed = {0.3f, 0.8f};
  p.size = {0.08f, 0.2f};
  p.radius = 1.4f;
  p.sizeOverLifetime = engine::LifeCurve(0.5f, 1.3f);
  p.space = engine::ParticleSpace::Local;
  return p;
}

}  // namespace

engine::Template UVLampLayout::Lamp() {
  return {"UVLamp", [](engine::GameObject& root) {
            // tool_uv_lamp.svg: 4.4 x 3, the opening's bottom edge at (0, -1.40). No collider: the
            // lamp is never picked up, it answers swipes anywhere on the screen.
            auto& lamp = root.AddComponent<UVLampView>();
            engine::GameObject& shadow = ToolKit::Child(root, "Shadow", {0.15f, -1.45f, 0.0f});
            shadow.transform().SetLocalScale({2.9f, 1.0f, 1.0f});
            ToolKit::Draw(shadow, "tool_shadow.svg", kLampShadowOrder);
            ToolKit::Draw(ToolKit::Child(root, "Art"), "tool_uv_lamp.svg", kLampOrder);

            const float lightX[] = {1.10f, 1.32f, 1.54f};
            engine::Handle<engine::GameObject>* lights[] = {&lamp.light1, &lamp.light2, &lamp.light3};
            for (int i = 0; i < 3; ++i) {
              engine::GameObject& light = ToolKit::Child(root, "Light" + std::to_string(i + 1), {lightX[i], 0.64f, 0.0f});
              ToolKit::Draw(light, "uv_lamp_light.svg", kLampFaceOrder);
              *lights[i] = &light;
            }

            // The display lights up while the lamp is on (the animator fades it with the glow).
            engine::GameObject& screen = ToolKit::Child(root, "Screen", {0.0f, 0.72f, 0.0f});
            ToolKit::Draw(screen, "uv_lamp_display.svg", kLampFaceOrder).color.a = 0.0f;
            engine::GameObject& display = ToolKit::Child(root, "Counter", {0.0f, 0.72f, 0.0f});
            auto& counter = display.AddComponent<engine::TextMesh>();
            counter.text = std::to_string(UVLampView::kStartCount);
            counter.fontSize = 0.3f;
            counter.color = kDisplayText;
            counter.bold = true;
            counter.orderInLayer = kCounterOrder;
            lamp.counterText = &counter;

            // The curing light over the nails: dark until the lamp is on.
            engine::GameObject& glow = ToolKit::Child(root, "Glow", {0.0f, -0.65f, 0.0f});
            ToolKit::Draw(glow, "uv_lamp_glow.svg", kLightOrder).color.a = 0.0f;
            lamp.particleEffect = &Glitter(root).gameObject();

            // The swipe hint over the back of the hand once the lamp has been pulled away behind
            // it: a hand under a left-right arrow, 1.6 units wide, sliding to the right.
            engine::GameObject& hint = ToolKit::Child(root, "SwipeHint", {0.0f, 2.3f, 0.0f});
            hint.transform().SetLocalScale(glm::vec3(1.6f / 2.4f));
            ToolKit::Draw(hint, "hint_swipe.svg", kHintOrder);
            hint.SetActive(false);
            auto& hintAnim = hint.AddComponent<engine::Animator>();
            hintAnim.AddState("Slide", engine::AnimationClip("Slide")
                                           .Move({-0.4f, 0.0f, 0.0f}, {0.4f, 0.0f, 0.0f}, 1.2f, At("", true))
                                           .Looping());
            lamp.indicator = &hint;

            auto& anim = root.AddComponent<engine::Animator>();
            anim.AddState("Off",
                          engine::AnimationClip("Off").Fade(0.0f, 0.0f, 0.1f, At("Glow")).Fade(0.0f, 0.0f, 0.1f, At("Screen")));
            // Breathing with the lights' 1.1 s cycle.
            anim.AddState("Glow", engine::AnimationClip("Glow")
                                      .Fade(0.8f, 1.0f, 1.1f, At("Glow", true))
                                      .Fade(1.0f, 1.0f, 1.1f, At("Screen"))
                                      .Scale({1.0f, 1.0f}, {1.06f, 1.1f}, 1.1f, At("Glow", true))
                                      .Looping());
            anim.AddTransition("Off", "Glow").WhenBool("Glow", true).CrossFade(0.3f);
            anim.AddTransition("Glow", "Off").WhenBool("Glow", false).CrossFade(0.3f);

            // A low electric hum, faded in while the lamp is on.
            auto& hum = root.AddComponent<engine::AudioSource>();
            hum.SetClip("motorHum");
            hum.loop = true;
            hum.pitch = 0.6f;
            hum.volume = 0.0f;
            lamp.audio = &hum;
          }};
}
