#include "layout/tools/NailCliperLayout.hpp"

#include "layout/ToolKit.hpp"
#include "manicure/NailCliperView.hpp"
#include "platform/audio/AudioSource.hpp"

namespace {

// tool_clipper_open.svg / _closed.svg: 1.2 x 3, the jaws at (0, +1.36) from the centre.
constexpr glm::vec2 kSize{1.2f, 3.0f};
constexpr glm::vec2 kJaw{0.0f, 1.36f};
// Held 0.7 above its middle: turned onto its side over the thumb, the grip stays on the
// screen.
constexpr glm::vec2 kHold{0.0f, 0.7f};

}  // namespace

engine::Template NailCliperLayout::Clipper() {
  return {"NailCliper", [](engine::GameObject& root) {
            ToolKit::Tool tool = ToolKit::Build(root, "tool_clipper_open.svg", kSize, kJaw, "RayPoint", ToolKit::Grip::Box, kHold);
            auto& clipper = root.AddComponent<NailCliperView>();
            clipper.rayPoint = &tool.tip;
            // A quick rhythm: a second open, then the snap.
            clipper.timeNeededToCut = 1.0f;
            clipper.clipperOpen = &tool.art.gameObject();
            // The jaws shut and the lever pressed, on the same canvas.
            engine::GameObject& shut = ToolKit::Child(root, "ArtClosed", tool.art.transform().LocalPosition());
            ToolKit::Draw(shut, "tool_clipper_closed.svg", ToolKit::kToolOrder);
            shut.SetActive(false);
            clipper.clipperClose = &shut;
            engine::ParticleSystem& sparkle = ToolKit::Spray(tool.tip.gameObject(), "Sparkle", glm::vec3(0.0f),
                                                             "sparkle.svg", engine::kWhite, 90.0f);
            clipper.particleEffect = &sparkle.gameObject();
            clipper.indicator = &ToolKit::Hint(root, "Hint", glm::vec3(-kHold + glm::vec2(0.0f, 0.6f * kSize.y), 0.0f), 0.7f);
            clipper.clipperAudio = &root.AddComponent<engine::AudioSource>();
          }};
}
