// Frames cost what they show: an unchanged frame draws and presents nothing, every kind of change
// is drawn on the frame it happens, and a frame that draws only what changed shows exactly what
// drawing it whole shows, straight onto the window and through the kept copy alike.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "platform/Animator.hpp"
#include "platform/FreeMemory.hpp"
#include "platform/ParticleSystem.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/TextMesh.hpp"
#include "platform/Tween.hpp"
#include "platform/backend/sdl/SdlRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine::test {
namespace {

// A scene with something of every kind the renderer draws: sprites, a masked stamp, world text,
// particles, UI images and a label. Parameter: whether a frame may draw straight onto the
// window's kept back buffer (false: always through the kept copy).
class RenderFrameTest : public RenderFixture, public ::testing::WithParamInterface<bool> {
 public:
  void SetUp() override {
    RenderFixture::SetUp();
    if (!display) return;
    Sdl().SetUseBackBufferAge(GetParam());
  }
  SdlRenderer& Sdl() { return static_cast<SdlRenderer&>(display->renderer()); }

  void Build() {
    sprite = &AddSprite("quadrants.svg", {-1.2f, 2.0f, 0.0f}, {0.8f, 0.8f, 1.0f});
    GameObject& nail = engine->scene().CreateObject("nail");
    nail.transform().SetLocalPosition({1.2f, 2.0f, 0.0f});
    nail.transform().SetLocalScale({1.5f, 1.5f, 1.0f});
    nail.AddComponent<SpriteMask>(Sprite{"disc.svg"});
    maskHolder = &nail;
    SpriteRenderer& stamp = AddSprite("square.svg", {-0.3f, 0.0f, 0.0f}, {0.4f, 0.4f, 1.0f}, &nail.transform());
    stamp.maskInteraction = MaskInteraction::VisibleInsideMask;

    GameObject& words = engine->scene().CreateObject("words");
    words.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    text = &words.AddComponent<TextMesh>();
    text->text = "Hi";
    text->color = Color(0.2f, 0.2f, 0.6f, 1.0f);

    GameObject& sparks = engine->scene().CreateObject("sparks");
    sparks.transform().SetLocalPosition({0.0f, -0.8f, 0.0f});
    particles = &sparks.AddComponent<ParticleSystem>(Sprite{"square.svg"});
    particles->playOnAwake = false;
    particles->size = FloatRange(0.3f);
    particles->speed = FloatRange(0.5f, 1.0f);
    particles->lifetime = FloatRange(2.0f);

    GameObject& canvasObject = AddCanvas();
    UIRect& imageRect = AddPicture(canvasObject, "image", "quadrants.svg");
    imageRect.anchorMin = imageRect.anchorMax = glm::vec2(0.25f, 0.15f);
    imageRect.sizeDelta = {60.0f, 40.0f};
    image = imageRect.gameObject().GetComponent<Image>();
    image->fillMethod = FillMethod::Horizontal;
    GameObject& labelObject = engine->scene().CreateObject("label", canvasObject);
    auto& labelRect = labelObject.AddComponent<UIRect>();
    labelRect.anchorMin = labelRect.anchorMax = glm::vec2(0.7f, 0.15f);
    labelRect.sizeDelta = {80.0f, 40.0f};
    label = &labelObject.AddComponent<Label>();
    label->text = "Go";
    label->fontSize = 24.0f;
    label->color = Color(0.1f, 0.5f, 0.2f, 1.0f);
  }

  // A frame as the game runs it: simulate, draw, present.
  void Frame() {
    engine->Frame(1.0 / 60.0);
    renders->Render(*engine);
  }
  void Settle() {
    for (int i = 0; i < 3; ++i) Frame();
  }
  std::vector<std::uint8_t> Shown() {
    std::vector<std::uint8_t> rgba;
    glm::ivec2 at{0};
    EXPECT_TRUE(display->renderer().ReadPixels(rgba, at));
    return rgba;
  }
  // What the frame just shown looks like drawn whole from nothing.
  std::vector<std::uint8_t> DrawnWhole() {
    display->renderer().Invalidate();
    renders->DrawFrame(*engine);
    return Shown();
  }

  SpriteRenderer* sprite = nullptr;
  GameObject* maskHolder = nullptr;
  TextMesh* text = nullptr;
  ParticleSystem* particles = nullptr;
  Image* image = nullptr;
  Label* label = nullptr;
};

TEST_P(RenderFrameTest, UnchangedFramesDrawAndPresentNothing) {
  Build();
  Settle();
  const SdlRenderer::Stats before = Sdl().stats();
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Sdl().stats().drawn, before.drawn);
  EXPECT_EQ(Sdl().stats().presented, before.presented);
  EXPECT_EQ(Sdl().stats().frames, before.frames + 30);
}

// Quiet frames make ready every way of drawing, one at a time, without touching what the window
// shows; the frames after draw as before (the target and clip are the window's again).
TEST_P(RenderFrameTest, QuietFramesPrepareDrawingUnseen) {
  Build();
  Settle();
  const std::vector<std::uint8_t> shown = Shown();
  const SdlRenderer::Stats before = Sdl().stats();
  const int start = Sdl().DrawingPrepared();
  int frames = 0;
  for (; Sdl().DrawingPrepared() < SdlRenderer::DrawingKinds() && frames < 2 * SdlRenderer::DrawingKinds(); ++frames) Frame();
  EXPECT_EQ(Sdl().DrawingPrepared(), SdlRenderer::DrawingKinds());
  // A few at a time: no quiet frame pays for them all.
  EXPECT_GT(frames, (SdlRenderer::DrawingKinds() - start) / 4);
  EXPECT_EQ(Sdl().stats().drawn, before.drawn);
  EXPECT_EQ(Sdl().stats().presented, before.presented);
  EXPECT_EQ(Shown(), shown);
  sprite->transform().SetLocalPosition({-1.0f, 1.6f, 0.0f});
  Frame();
  EXPECT_EQ(Sdl().stats().drawn, before.drawn + 1);
  const std::vector<std::uint8_t> partial = Shown();
  EXPECT_NE(partial, shown);
  EXPECT_EQ(partial, DrawnWhole());
}

// Play is rarely still for long: while frames keep changing, what the heaps hold freed is handed
// back to the system every so often, one return at a time; a still screen starts none.
TEST_P(RenderFrameTest, FramesThatKeepChangingHandFreedMemoryBack) {
  Build();
  Settle();
  const long long before = Sdl().stats().busyReturns;
  // Half again the frames between returns: exactly one return, whatever the settling drew.
  for (int i = 1; i <= 45; ++i) {
    sprite->transform().SetLocalPosition({-1.2f + 0.01f * static_cast<float>(i % 2), 2.0f, 0.0f});
    Frame();
  }
  EXPECT_EQ(Sdl().stats().busyReturns, before + (CanReturnFreeMemory() ? 1 : 0));
  const long long busy = Sdl().stats().busyReturns;
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(Sdl().stats().busyReturns, busy);
}

// Every kind of change is drawn on the frame it happens, and only what changed is drawn: the
// frame then shows what drawing it whole shows.
TEST_P(RenderFrameTest, EveryKindOfChangeIsDrawnOnItsFrame) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"sprite moved", [this] { sprite->transform().SetLocalPosition({-1.0f, 1.7f, 0.0f}); }},
      {"sprite colour", [this] { sprite->color = Color(0.5f, 0.5f, 0.5f, 1.0f); }},
      // Art not drawn anywhere yet: a size of art already made would stand in for a frame.
      {"sprite art", [this] { sprite->sprite = Sprite{"nail.svg"}; }},
      {"sprite hidden", [this] { sprite->gameObject().SetActive(false); }},
      {"tween", [this] { engine->tweens().Move(sprite->transform(), {0.0f, 3.0f, 0.0f}, 1.0f); }},
      {"animator", [this] {
         auto& anim = sprite->gameObject().AddComponent<Animator>();
         anim.AddState("Sway", AnimationClip("Sway").Move({0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, 0.5f).Looping());
       }},
      {"particles", [this] { particles->Emit(5); }},
      {"world text", [this] { text->text = "Hello"; }},
      {"label text", [this] { label->text = "Stop"; }},
      {"image fill", [this] { image->SetFillAmount(0.4f); }},
      {"mask layer gains a stamp",
       [this] {
         SpriteRenderer& stamp = AddSprite("square.svg", {0.3f, 0.2f, 0.0f}, {0.4f, 0.4f, 1.0f}, &maskHolder->transform());
         stamp.maskInteraction = MaskInteraction::VisibleInsideMask;
         stamp.color = Color(0.1f, 0.3f, 0.9f, 1.0f);
       }},
      {"mask moved", [this] { maskHolder->transform().SetLocalPosition({1.0f, 1.8f, 0.0f}); }},
      {"camera background", [this] { camera->backgroundColor = Color(0.9f, 0.95f, 0.8f, 1.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (!display) GTEST_SKIP();
    Build();
    Settle();
    const std::vector<std::uint8_t> before = Shown();
    const long long drawn = Sdl().stats().drawn;
    c.change();
    Frame();
    EXPECT_EQ(Sdl().stats().drawn, drawn + 1);
    EXPECT_TRUE(Sdl().stats().lastPartial || std::string(c.name) == "camera background");
    const std::vector<std::uint8_t> shown = Shown();
    EXPECT_NE(shown, before);
    const std::vector<std::uint8_t> whole = DrawnWhole();
    EXPECT_EQ(shown, whole);
  }
}

// A small sprite moving over a full-screen opaque backdrop: the backdrop hides the clear and is
// drawn without blending or filtering, and the frame writes little more than the sprite's
// pixels (plus the one copy of the screen when it goes through the kept copy).
TEST_P(RenderFrameTest, OnlyWhatMovesIsFilledAndTheClearHidesUnderAnOpaqueBackdrop) {
  GameObject& canvasObject = AddCanvas();
  AddPicture(canvasObject, "backdrop", "backdrop.svg").Stretch();
  GameObject& mark = engine->scene().CreateObject("mark", canvasObject);
  auto& rect = mark.AddComponent<UIRect>();
  rect.anchorMin = rect.anchorMax = glm::vec2(0.5f);
  rect.sizeDelta = {20.0f, 20.0f};
  mark.AddComponent<Image>().sprite = Sprite{"disc.svg"};
  Settle();
  EXPECT_FALSE(Sdl().stats().lastCleared);
  EXPECT_GE(Sdl().stats().lastOpaqueDraws, 1);
  EXPECT_GE(Sdl().stats().lastExactDraws, 1);

  // (Through the kept copy, the first partial frame fills the copy whole once.)
  rect.anchoredPosition = {15.0f, 0.0f};
  Frame();
  rect.anchoredPosition = {25.0f, 0.0f};
  Frame();
  const long long screen = 200 * 300;
  EXPECT_TRUE(Sdl().stats().lastPartial);
  EXPECT_FALSE(Sdl().stats().lastCleared);
  if (GetParam()) {
    EXPECT_LE(Sdl().stats().lastFramePixels, screen / 10);
  } else {
    EXPECT_LE(Sdl().stats().lastFramePixels, screen + screen / 10);
  }
  EXPECT_EQ(Shown(), DrawnWhole());
}

// A stroke on a large painted nail: each frame's new stamp redraws the screen only around itself,
// not the whole layer, and the stroke ends showing what drawing it whole shows.
TEST_P(RenderFrameTest, AStampRedrawsOnlyItsPartOfTheLayer) {
  GameObject& nail = engine->scene().CreateObject("nail");
  nail.transform().SetLocalScale({3.5f, 3.5f, 1.0f});
  nail.AddComponent<SpriteMask>(Sprite{"disc.svg"});
  auto addStamp = [&](glm::vec3 at, float scale) {
    SpriteRenderer& stamp = AddSprite("square.svg", at, {scale, scale, 1.0f}, &nail.transform());
    stamp.maskInteraction = MaskInteraction::VisibleInsideMask;
  };
  addStamp({-0.2f, 0.0f, 0.0f}, 0.5f);
  Settle();
  // (Through the kept copy, the first partial frame fills the copy whole once.)
  addStamp({-0.1f, -0.3f, 0.0f}, 0.1f);
  Frame();
  const glm::vec3 lo = camera->WorldToScreen({-1.75f, -1.75f, 0.0f}), hi = camera->WorldToScreen({1.75f, 1.75f, 0.0f});
  const long long layerArea = static_cast<long long>(std::abs(hi.x - lo.x) * std::abs(hi.y - lo.y));
  const long long screen = 200 * 300;
  ASSERT_GT(layerArea, screen / 8);
  // The last stamp lies across the disc's rim: only its inside shows.
  const glm::vec3 places[] = {{0.1f, 0.1f, 0.0f}, {0.15f, 0.12f, 0.0f}, {0.2f, 0.14f, 0.0f}, {0.5f, 0.0f, 0.0f}};
  for (const glm::vec3& at : places) {
    SCOPED_TRACE(at.x);
    const std::vector<std::uint8_t> before = Shown();
    addStamp(at, 0.1f);
    Frame();
    EXPECT_TRUE(Sdl().stats().lastPartial);
    const long long pixels = Sdl().stats().lastFramePixels - (GetParam() ? 0 : screen);
    EXPECT_LE(pixels, layerArea / 10);
    EXPECT_NE(Shown(), before);
  }
  ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  EXPECT_EQ(pixels, DrawnWhole());
  EXPECT_TRUE(AtWorld({1.62f, 0.0f}).Near(ColorFromHex(0xFF0000)));
  EXPECT_TRUE(AtWorld({1.87f, 0.0f}).Near(kBackground));
}

// The window was exposed or resized: its pixels are drawn again whole.
TEST_P(RenderFrameTest, InvalidatedWindowIsDrawnWhole) {
  Build();
  Settle();
  const long long drawn = Sdl().stats().drawn;
  display->renderer().Invalidate();
  Frame();
  EXPECT_EQ(Sdl().stats().drawn, drawn + 1);
  EXPECT_FALSE(Sdl().stats().lastPartial);
  // Render targets lost their pixels (the layers and the kept copy alike): the frame is drawn
  // whole again, the masked layer from its stamps.
  const std::vector<std::uint8_t> shown = Shown();
  Sdl().ForgetLayerPixels();
  Sdl().OnTargetsReset();
  Frame();
  EXPECT_FALSE(Sdl().stats().lastPartial);
  EXPECT_EQ(Shown(), shown);
}

// Art drawn without its transparent margins: a small mark on a large empty canvas fills its own
// rectangle, not the canvas's.
TEST_P(RenderFrameTest, TransparentMarginsAreNotFilled) {
  AddSprite("corner.svg", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 1.0f});
  Settle();
  display->renderer().Invalidate();
  Frame();
  // The canvas is 120 x 120 pixels on screen, the mark 18 x 12 with a rim of filtering.
  EXPECT_LE(Sdl().stats().lastFramePixels, 200 * 300 + 30 * 24);
  ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  EXPECT_TRUE(AtWorld({-1.5f, 1.6f}).Near(ColorFromHex(0x3366CC)));
  EXPECT_TRUE(AtWorld({0.3f, -0.3f}).Near(kBackground));
}

INSTANTIATE_TEST_SUITE_P(RenderCases, RenderFrameTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("OntoWindow") : std::string("ThroughKeptCopy"); });

}  // namespace
}  // namespace engine::test
