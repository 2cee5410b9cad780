#include "layout/tools/CuticleMachineLayout.hpp"

#include <string>

#include "layout/ToolKit.hpp"
#include "layout/UIKit.hpp"
#include "manicure/CuticleMachineView.hpp"
#include "manicure/UICuticleView.hpp"
#include "platform/Engine.hpp"
#include "platform/audio/AudioSource.hpp"
#include "services/SoundManager.hpp"

namespace {

constexpr const char* kSlimBit = "tool_cuticle_bit_slim.svg";
constexpr const char* kRoundBit = "tool_cuticle_bit_round.svg";

// The machine's own hum is the sound the game lists for the cuticle remover.
std::string HumClip() {
  for (const SoundManager::DefaultClip& d : SoundManager::DefaultClips()) {
    if (d.slot == "cuticleRemover") return std::string(d.clip);
  }
  return {};
}

// The panel's row of buttons, from the bottom centre of the screen.
const glm::vec2 kBottom{0.5f, 0.0f};
constexpr float kRowY = 170.0f;
constexpr float kZoomOutX = -360.0f;
constexpr float kSlimX = -120.0f;
constexpr float kRoundX = 120.0f;

// Over a nozzle button: the arrow's tip (57 px below its centre) just above the button's top.
void Arrow(engine::GameObject& panel, const char* name, float x, engine::Handle<engine::GameObject>& slot) {
  engine::Image& arrow = UIKit::Picture(panel, name, "ui_hint_arrow.svg", kBottom, {x, kRowY + 80.0f + 70.0f},
                                        {100.0f, 130.0f});
  panel.scene().engine().tweens().MoveLocalY(arrow.transform(), 14.0f, 0.45f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  slot = &arrow.gameObject();
}

}  // namespace

engine::Template CuticleMachineLayout::Machine() {
  return {"CuticleMachine", [](engine::GameObject& root) {
            // tool_cuticle_machine_body.svg with a bit of the same canvas over it: 0.8 x 3.4, the
            // slim bit's point at (0, +1.62), the round ball's at (0, +1.54).
            ToolKit::Tool tool =
                ToolKit::Build(root, "tool_cuticle_machine_body.svg", {0.8f, 3.4f}, {0.0f, 1.58f}, "RayPoint");
            auto& machine = root.AddComponent<CuticleMachineView>();
            machine.rayPoint = &tool.tip;
            machine.timeToRemoveCuticle = 0.8f;
            machine.slimNozzleSprite = engine::Sprite{kSlimBit};
            machine.roundNozzleSprite = engine::Sprite{kRoundBit};
            engine::GameObject& nozzle = ToolKit::Child(tool.art.gameObject(), "Nozzle");
            machine.sr = &ToolKit::Draw(nozzle, kSlimBit, ToolKit::kToolOrder + 1);

            // Skin dust off the bit; it rides with the machine (and its zoom scale).
            engine::ParticleSystem& dust = ToolKit::Spray(tool.tip.gameObject(), "Dust", {0.0f, 0.0f, 0.0f},
                                                          "particle_dust.svg", engine::ColorFromHex(0xE8B9AAu), 140.0f);
            dust.space = engine::ParticleSpace::Local;
            dust.orderInLayer = CuticleMachineView::kWorkingNozzleOrder + 2;
            // In the machine's frame, which the zoom shrinks to about a quarter.
            dust.rateOverTime = 70.0f;
            dust.size = {0.3f, 0.6f};
            dust.speed = {2.0f, 4.0f};
            dust.lifetime = {0.25f, 0.45f};
            machine.particleEffect = &dust.gameObject();

            auto& hum = root.AddComponent<engine::AudioSource>();
            hum.SetClip(HumClip());
            hum.loop = true;
            hum.volume = 0.0f;
            machine.machineSound = &hum;
            // Over the machine as it rests turned 75 degrees (so "up" is along -x in its frame),
            // turned back upright.
            engine::GameObject& hint = ToolKit::Hint(root, "Hint", {0.55f, 0.15f, 0.0f}, 0.6f);
            hint.transform().SetLocalEulerAngles({0.0f, 0.0f, -75.0f});
            machine.indicator = &hint;
          }};
}

engine::Template CuticleMachineLayout::Panel() {
  return {"CuticlePanel", [](engine::GameObject& root) {
            root.AddComponent<engine::UIRect>().Stretch();
            auto& panel = root.AddComponent<UICuticleView>();
            engine::Handle<UICuticleView> view(&panel);
            // Behind the buttons only; it takes no taps.
            UIKit::Picture(root, "Tray", "ui_tray.svg", kBottom, {kSlimX, kRowY}, {700.0f, 196.0f});
            UIKit::RoundButton(
                root, "ZoomOutButton", "icon_zoom_out.svg", kBottom, {kZoomOutX, kRowY},
                [view] {
                  if (view) view->ZoomOut();
                },
                "ui_button_round_lilac.svg");
            UIKit::RoundButton(root, "SlimNozzleButton", "icon_nozzle_slim.svg", kBottom, {kSlimX, kRowY}, [view] {
              if (view) view->SlimNozzle();
            });
            UIKit::RoundButton(root, "RoundNozzleButton", "icon_nozzle_round.svg", kBottom, {kRoundX, kRowY}, [view] {
              if (view) view->RoundNozzle();
            });
            Arrow(root, "SlimNozzleArrow", kSlimX, panel.slimeNozzleArrow);
            Arrow(root, "RoundNozzleArrow", kRoundX, panel.roundNozzleArrow);
          }};
}
