// The demo scene: a hand with painted, masked nails, a world caption, a star burst and a UI
// button, rendered offscreen to demo.png (in $NAIL_DEMO_DIR, else the temp directory) for a
// person to look at.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "layout/GameContent.hpp"
#include "platform/Animator.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/TextMesh.hpp"
#include "platform/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine::test {
namespace {

class DemoScene : public RenderFixture {
 protected:
  void SetUp() override { Open({540, 960}); }

  // Init: the hand (brown skin tone), five nails with an oval mask holding a pattern and paint.
  void Init() {
    camera->backgroundColor = ColorFromHex(0xF7E6EA);
    GameObject& hand = engine->scene().CreateObject("hand");
    hand.transform().SetPosition({0.0f, -1.0f, 0.0f});
    auto& skin = hand.AddComponent<SpriteRenderer>(Sprite{"hand.svg", GameContent::kSkinBrown});
    skin.sortingLayer = 0;
    struct NailAnchor {
      glm::vec2 pivot;
      float degrees, scale;
    };
    const NailAnchor anchors[5] = {{{-1.565f, -0.156f}, 35, 1.167f}, {{-0.811f, 2.483f}, 9, 0.967f}, {{0.134f, 2.9f}, 1, 1.0f},
                                   {{1.118f, 2.572f}, -8, 0.933f}, {{1.792f, 1.704f}, -16, 0.8f}};
    const Color paints[5] = {ColorFromHex(0xE0407A), ColorFromHex(0xB58BE0), ColorFromHex(0x63C9A8), ColorFromHex(0xE0407A),
                             ColorFromHex(0xF2A65A)};
    Random& random = engine->random();
    for (int i = 0; i < 5; ++i) {
      GameObject& nail = engine->scene().CreateObject("nail", hand);
      nail.transform().SetLocalPosition({anchors[i].pivot, -0.01f});
      nail.transform().SetLocalEulerAngles({0, 0, anchors[i].degrees});
      nail.transform().SetLocalScale(glm::vec3(anchors[i].scale, anchors[i].scale, 1.0f));
      nail.AddComponent<SpriteRenderer>(Sprite{"nail_clipped.svg"}).orderInLayer = 1;
      nail.AddComponent<SpriteMask>(Sprite{"nail_shape_oval.svg"});
      // Paint on the first four, a few stray blobs that only show inside the nail.
      const int stamps = i < 4 ? 160 : 12;
      for (int s = 0; s < stamps; ++s) {
        GameObject& blob = engine->scene().CreateObject("stamp", nail);
        blob.transform().SetLocalPosition({random.Range(-0.4f, 0.4f), random.Range(-0.7f, 0.7f), 0.0f});
        auto& r = blob.AddComponent<SpriteRenderer>(Sprite{"paint_stamp.svg"});
        r.color = paints[i];
        r.orderInLayer = 2;
        r.maskInteraction = MaskInteraction::VisibleInsideMask;
      }
      GameObject& pattern = engine->scene().CreateObject("pattern", nail);
      auto& p = pattern.AddComponent<SpriteRenderer>(Sprite{i % 2 ? "pattern_hearts.svg" : "pattern_dots.svg"});
      p.orderInLayer = 3;
      p.maskInteraction = MaskInteraction::VisibleInsideMask;
      GameObject& gloss = engine->scene().CreateObject("gloss", nail);
      auto& g = gloss.AddComponent<SpriteRenderer>(Sprite{"nail_gloss.svg"});
      g.color.a = 0.8f;
      g.orderInLayer = 4;
    }
    GameObject& caption = engine->scene().CreateObject("caption");
    caption.transform().SetPosition({0.0f, 4.2f, 0.0f});
    auto& text = caption.AddComponent<TextMesh>();
    text.text = "Nail salon";
    text.fontSize = 0.6f;
    text.color = ColorFromHex(0x8A4F7D);
    text.sortingLayer = 1;

    // A star burst above the hand and a pulsing hint pointing at the ring finger.
    GameObject& sparkle = engine->scene().CreateObject("sparkle");
    sparkle.transform().SetPosition({-1.6f, 3.3f, 0.0f});
    auto& burst = sparkle.AddComponent<ParticleSystem>(Sprite{"ui_star.svg"});
    burst.bursts = {{0.0f, 24}};
    burst.shape = EmitShape::Circle;
    burst.radius = 0.2f;
    burst.speed = {1.0f, 2.5f};
    burst.size = {0.15f, 0.35f};
    burst.lifetime = {0.8f, 1.2f};
    burst.angularVelocity = {-180.0f, 180.0f};
    burst.drag = 1.5f;
    burst.colorOverLifetime = LifeGradient(kWhite, Color(1.0f, 1.0f, 1.0f, 0.0f));
    burst.sortingLayer = 1;
    GameObject& hint = engine->scene().CreateObject("indicator");
    hint.transform().SetPosition({1.12f, 2.3f, 0.0f});
    hint.AddComponent<SpriteRenderer>(Sprite{"indicator.svg"}).sortingLayer = 1;
    hint.AddComponent<Animator>().AddState("Pulse", AnimationClip("Pulse").Pulse(1.0f, 1.2f, 0.8f).Looping());

    // The UI over the world: a "Done" button at the bottom centre of the 1080×1920 canvas.
    GameObject& canvas = engine->scene().CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    GameObject& button = engine->scene().CreateObject("done button", canvas);
    UIRect& buttonRect = button.AddComponent<UIRect>();
    buttonRect.anchorMin = buttonRect.anchorMax = {0.5f, 0.0f};
    buttonRect.sizeDelta = {420.0f, 150.0f};
    buttonRect.anchoredPosition = {0.0f, 190.0f};
    button.AddComponent<Image>().sprite = Sprite{"ui_button.svg"};
    button.AddComponent<Button>();
    GameObject& buttonText = engine->scene().CreateObject("button text", button);
    buttonText.AddComponent<UIRect>().Stretch({0.0f, 10.0f}, {0.0f, 0.0f});  // above the button's lip
    Label& label = buttonText.AddComponent<Label>();
    label.text = "Done";
    label.fontSize = 64.0f;
    label.bold = true;
    label.color = ColorFromHex(0x8A4F7D);
  }
};

TEST_F(DemoScene, RendersToPng) {
  Init();
  // A quarter of a second in: the burst has spread and the hint is half-way up its pulse.
  for (int i = 0; i < 14; ++i) engine->Frame(1.0 / 60.0);
  Draw();
  const char* dir = std::getenv("NAIL_DEMO_DIR");
  const auto file = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / "demo.png";
  std::string error;
  ASSERT_TRUE(Display::SavePng(file, pixels, size, error)) << error;
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  // The middle nail is painted mint, not left bare.
  const glm::vec2 middleNail(0.134f, 1.9f);
  EXPECT_TRUE(AtWorld(middleNail).Near(ColorFromHex(0x63C9A8), 60));
  // The button's face shows beside its caption (canvas scale 0.5 at 540×960).
  EXPECT_TRUE(At({270.0f - 80.0f, 95.0f + 5.0f}).Near(ColorFromHex(0xF7B8C8), 30));
  // The hint has grown with its pulse.
  EXPECT_GT(engine->scene().Find("indicator")->transform().LocalScale().x, 1.05f);
}

}  // namespace
}  // namespace engine::test
