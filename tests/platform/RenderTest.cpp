#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "platform/Log.hpp"
#include "platform/SpriteMask.hpp"
#include "platform/TextMesh.hpp"
#include "platform/Transform.hpp"
#include "platform/backend/sdl/SdlRenderer.hpp"
#include "support/TempDir.hpp"

namespace engine::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

using RenderPlacementTest = RenderFixture;

// A 2 x 0.6 bar placed off-centre and turned 30°: wherever the camera is, turned or zoomed, the
// pixel the camera computes for a point of the bar is the bar's colour, and a point just past its
// short side is background.
TEST_F(RenderPlacementTest, SpriteLandsWhereTheCameraSays) {
  struct Case {
    const char* name;
    float cameraDegrees;
    float orthographicSize;
    glm::vec2 cameraPosition;
  };
  const Case cases[] = {
      {"plain", 0.0f, 5.0f, {0.0f, 0.0f}},
      {"turned 90 and zoomed 2x", 90.0f, 2.5f, {0.5f, 0.3f}},
      {"turned -35 and zoomed 3x", -35.0f, 5.0f / 3.0f, {1.0f, 0.8f}},
  };
  SpriteRenderer& bar = AddSprite("square.svg", {1.0f, 0.8f, 0.0f}, {2.0f, 0.6f, 1.0f});
  bar.transform().SetEulerAngles({0.0f, 0.0f, 30.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->orthographicSize = c.orthographicSize;
    camera->transform().SetPosition({c.cameraPosition, -10.0f});
    camera->transform().SetEulerAngles({0.0f, 0.0f, c.cameraDegrees});
    Draw();
    const Transform& t = bar.transform();
    EXPECT_TRUE(AtWorld(glm::vec2(t.TransformPoint({0.0f, 0.0f, 0.0f}))).Near(kRed));
    EXPECT_TRUE(AtWorld(glm::vec2(t.TransformPoint({0.4f, 0.0f, 0.0f}))).Near(kRed));   // 0.8 along the long side
    EXPECT_TRUE(AtWorld(glm::vec2(t.TransformPoint({0.0f, 0.7f, 0.0f}))).Near(kBackground));  // 0.12 past the short side
    EXPECT_TRUE(AtWorld(glm::vec2(t.TransformPoint({0.56f, 0.0f, 0.0f}))).Near(kBackground));
    // Conversions are exact inverses of each other.
    const glm::vec2 pixel(37.0f, 211.0f);
    const glm::vec3 back = camera->WorldToScreen(glm::vec3(camera->ScreenToWorld(pixel), 0.0f));
    EXPECT_NEAR(back.x, pixel.x, 1e-3f);
    EXPECT_NEAR(back.y, pixel.y, 1e-3f);
  }
}

using RenderSortTest = RenderFixture;

TEST_F(RenderSortTest, SortingDecidesWhichSpriteIsOnTop) {
  struct Case {
    const char* name;
    int layerA, orderA;
    float zA;
    int layerB, orderB;
    float zB;
    bool aOnTop;
  };
  const Case cases[] = {
      {"all equal: created later on top", 0, 0, 0.0f, 0, 0, 0.0f, false},
      {"higher sorting layer", 1, 0, 0.0f, 0, 0, 0.0f, true},
      {"sorting layer beats order", 1, -5, 0.0f, 0, 10, 0.0f, true},
      {"higher order in layer", 0, 2, 0.0f, 0, 1, 0.0f, true},
      {"order beats z", 0, 1, 5.0f, 0, 0, -5.0f, true},
      {"tie: nearer z on top", 0, 0, -1.0f, 0, 0, 0.0f, true},
      {"tie: farther z below", 0, 0, 1.0f, 0, 0, 0.0f, false},
  };
  SpriteRenderer& a = AddSprite("white.svg", {-0.3f, 0.0f, 0.0f});
  SpriteRenderer& b = AddSprite("white.svg", {0.3f, 0.0f, 0.0f});
  a.color = kRed;
  b.color = kBlue;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    a.sortingLayer = c.layerA;
    a.orderInLayer = c.orderA;
    a.transform().SetPosition({-0.3f, 0.0f, c.zA});
    b.sortingLayer = c.layerB;
    b.orderInLayer = c.orderB;
    b.transform().SetPosition({0.3f, 0.0f, c.zB});
    Draw();
    EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(c.aOnTop ? kRed : kBlue));
    EXPECT_TRUE(AtWorld({-0.7f, 0.0f}).Near(kRed));  // only A covers this
  }
}

// A nail carrying a disc mask with paint under it, as the game nests it.
class RenderMaskTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (!display) return;
    nail = &engine->scene().CreateObject("nail");
    nail->transform().SetLocalScale({2.0f, 2.0f, 1.0f});  // disc of radius 1 world unit
    nail->AddComponent<SpriteMask>(Sprite{"disc.svg"});
    GameObject& paint = engine->scene().CreateObject("paint", *nail);
    stamp = &AddSprite("white.svg", {0.0f, 0.0f, 0.0f}, {1.5f, 1.5f, 1.0f}, &paint.transform());  // 3 x 3 world
    stamp->maskInteraction = MaskInteraction::VisibleInsideMask;
    stamp->color = kRed;
  }
  // Bytes of the frame just drawn that differ from the same scene drawn by a fresh render
  // system, which has no layer to append to and draws every stamp into a cleared layer (-1 when
  // the frames differ in size). The fresh frame is left in `pixels`.
  int DifferingFromAFreshDraw() {
    const std::vector<std::uint8_t> incremental = pixels;
    renders = std::make_unique<RenderSystem>(display->renderer());
    Draw();
    if (pixels.size() != incremental.size()) return -1;
    int differing = 0;
    for (size_t i = 0; i < pixels.size(); ++i) differing += std::abs(pixels[i] - incremental[i]) > 2;
    return differing;
  }
  GameObject* nail = nullptr;
  SpriteRenderer* stamp = nullptr;
};

TEST_F(RenderMaskTest, MaskClipsStampAndShrinksWithItsObject) {
  Draw();
  EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kRed));
  EXPECT_TRUE(AtWorld({0.75f, 0.0f}).Near(kRed));
  EXPECT_TRUE(AtWorld({1.3f, 0.0f}).Near(kBackground));   // on the stamp, outside the disc
  EXPECT_TRUE(AtWorld({0.9f, 0.9f}).Near(kBackground));   // in the disc's bounding box, outside the disc

  nail->transform().SetLocalScale({1.0f, 1.0f, 1.0f});  // the mask's object at half scale: radius 0.5
  Draw();
  EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kRed));
  EXPECT_TRUE(AtWorld({0.75f, 0.0f}).Near(kBackground));
}

// A nail filed to a new shape: the mask's art changes, its place and size do not, and the
// cached layer takes the new shape.
TEST_F(RenderMaskTest, AMaskOfANewShapeInTheSamePlaceReshapesTheLayer) {
  Draw();
  EXPECT_TRUE(AtWorld({0.9f, 0.9f}).Near(kBackground));
  nail->GetComponent<SpriteMask>()->sprite = Sprite{"white.svg"};  // the disc's square box
  Draw();
  EXPECT_TRUE(AtWorld({0.9f, 0.9f}).Near(kRed));
  EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kRed));
}

TEST_F(RenderMaskTest, CachedLayerFollowsNewAndChangedStamps) {
  Draw();
  // A stamp added in a later frame joins the cached layer, still clipped.
  SpriteRenderer& added = AddSprite("white.svg", {0.6f, 0.0f, 0.0f}, {0.5f, 0.5f, 1.0f}, &nail->transform());
  added.maskInteraction = MaskInteraction::VisibleInsideMask;
  added.color = kBlue;
  Draw();
  EXPECT_TRUE(AtWorld({0.85f, 0.0f}).Near(kBlue));
  EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kRed));
  EXPECT_TRUE(AtWorld({1.0f, 0.7f}).Near(kBackground));
  // A change to an earlier stamp redraws the layer.
  stamp->color = kGreen;
  Draw();
  EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kGreen));
  EXPECT_TRUE(AtWorld({0.85f, 0.0f}).Near(kBlue));
  // So does removing one.
  engine->scene().Destroy(added.gameObject());
  Draw();
  EXPECT_TRUE(AtWorld({0.85f, 0.0f}).Near(kGreen));
}

TEST_F(RenderMaskTest, StampsAddedFrameByFrameLookAsIfDrawnAtOnce) {
  stamp->color = Color(1.0f, 0.0f, 0.0f, 0.5f);
  Draw();
  // Soft-edged and half-transparent stamps, some across the disc's rim, one frame each: each
  // frame re-masks only what the new stamp touched.
  const glm::vec2 places[] = {{0.5f, 0.2f}, {-0.9f, 0.1f}, {0.2f, -0.95f}, {0.55f, 0.3f}, {0.0f, 0.9f}, {-0.3f, -0.3f}};
  for (size_t i = 0; i < std::size(places); ++i) {
    SpriteRenderer& s = AddSprite("disc.svg", {places[i], 0.0f}, {0.4f, 0.4f, 1.0f}, &nail->transform());
    s.maskInteraction = MaskInteraction::VisibleInsideMask;
    s.color = i % 2 ? Color(0.1f, 0.2f, 0.9f, 0.6f) : Color(0.1f, 0.8f, 0.3f, 0.8f);
    Draw();
  }
  EXPECT_EQ(DifferingFromAFreshDraw(), 0);
  // The last stamp (blue at 0.6 over the half-transparent red) is there.
  EXPECT_TRUE(AtWorld({-0.6f, -0.6f}).Near(Color(0.46f, 0.32f, 0.74f, 1.0f)));
}

// Layers take turns at one scratch for their masks' alpha: two runs of the disc (paint, a gloss
// between, a top coat: the same mask in the same place) and a square nail beside it gain
// stamps frame by frame, alone and together, and look as if all were drawn at once.
TEST_F(RenderMaskTest, LayersOfOneMaskAndOfAnotherTakeTurnsAtTheirMasks) {
  SpriteRenderer& gloss = AddSprite("white.svg", {2.6f, -4.0f, 0.0f}, {0.3f, 0.3f, 1.0f});
  gloss.color = kBlue;
  gloss.orderInLayer = 1;
  GameObject& square = engine->scene().CreateObject("square");
  square.transform().SetLocalPosition({0.0f, 2.6f, 0.0f});
  square.AddComponent<SpriteMask>(Sprite{"white.svg"});  // 1 x 1 world
  Draw();
  struct Stamp {
    Transform* parent;
    int order;
    glm::vec2 at;  // local to the parent
  };
  const Stamp paint{&nail->transform(), 0, {}}, topCoat{&nail->transform(), 2, {}}, squareNail{&square.transform(), 3, {}};
  // Per frame, the stamps it adds; some reach past their mask's edge.
  const std::vector<std::vector<Stamp>> frames = {
      {{paint.parent, paint.order, {0.2f, 0.1f}}},
      {{topCoat.parent, topCoat.order, {-0.3f, 0.3f}}},
      {{squareNail.parent, squareNail.order, {0.4f, 0.0f}}, {squareNail.parent, squareNail.order, {-0.38f, 0.38f}}},
      // Over the disc's rim, where the square's mask, just drawn whole, is opaque.
      {{paint.parent, paint.order, {-0.25f, 0.25f}}, {squareNail.parent, squareNail.order, {-0.2f, 0.45f}}},
      {{paint.parent, paint.order, {0.45f, -0.1f}}},
      {{topCoat.parent, topCoat.order, {0.1f, -0.45f}}, {paint.parent, paint.order, {-0.4f, -0.2f}}},
      {{squareNail.parent, squareNail.order, {0.0f, -0.3f}}, {topCoat.parent, topCoat.order, {0.35f, 0.35f}}},
  };
  int serial = 0;
  for (const std::vector<Stamp>& frame : frames) {
    for (const Stamp& s : frame) {
      SpriteRenderer& added = AddSprite("disc.svg", {s.at, 0.0f}, {0.35f, 0.35f, 1.0f}, s.parent);
      added.maskInteraction = MaskInteraction::VisibleInsideMask;
      added.orderInLayer = s.order;
      added.color = serial++ % 2 ? Color(0.1f, 0.2f, 0.9f, 0.6f) : Color(0.1f, 0.8f, 0.3f, 0.8f);
    }
    Draw();
  }
  EXPECT_EQ(DifferingFromAFreshDraw(), 0);
  // Each mask still clips its own layers: the disc's corner and the square's stay background.
  EXPECT_TRUE(AtWorld({0.9f, -0.9f}).Near(kBackground));
  EXPECT_TRUE(AtWorld({0.65f, 2.6f}).Near(kBackground));
  EXPECT_FALSE(AtWorld({0.45f, 2.6f}).Near(kBackground));
  EXPECT_FALSE(AtWorld({-0.42f, 3.02f}).Near(kBackground)) << "the square's corner, outside any disc";
}

// Framebuffer objects of the GL driver that still hold a texture no longer alive (deleted while
// attached, so the driver cannot free it); -1 when the renderer is not on GL.
int TexturesHeldByFramebuffers(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name) != "opengl") return -1;
  using IsName = unsigned char (*)(unsigned);
  using Bind = void (*)(unsigned, unsigned);
  using GetInt = void (*)(unsigned, int*);
  using GetAttachment = void (*)(unsigned, unsigned, unsigned, int*);
  auto isFramebuffer = reinterpret_cast<IsName>(SDL_GL_GetProcAddress("glIsFramebufferEXT"));
  auto isTexture = reinterpret_cast<IsName>(SDL_GL_GetProcAddress("glIsTexture"));
  auto bind = reinterpret_cast<Bind>(SDL_GL_GetProcAddress("glBindFramebufferEXT"));
  auto getInt = reinterpret_cast<GetInt>(SDL_GL_GetProcAddress("glGetIntegerv"));
  auto attachment = reinterpret_cast<GetAttachment>(SDL_GL_GetProcAddress("glGetFramebufferAttachmentParameterivEXT"));
  if (!isFramebuffer || !isTexture || !bind || !getInt || !attachment) return -1;
  constexpr unsigned kFramebuffer = 0x8D40, kBinding = 0x8CA6, kColor0 = 0x8CE0, kType = 0x8CD0, kName = 0x8CD1, kTexture = 0x1702;
  SDL_RenderFlush(renderer);
  int bound = 0;
  getInt(kBinding, &bound);
  int held = 0;
  for (unsigned name = 1; name < 1024; ++name) {
    if (!isFramebuffer(name)) continue;
    bind(kFramebuffer, name);
    int type = 0, texture = 0;
    attachment(kFramebuffer, kColor0, kType, &type);
    if (type == static_cast<int>(kTexture)) attachment(kFramebuffer, kColor0, kName, &texture);
    if (type == static_cast<int>(kTexture) && !isTexture(static_cast<unsigned>(texture))) ++held;
  }
  bind(kFramebuffer, static_cast<unsigned>(bound));
  return held;
}

// A mask that grows frame by frame (a zoom) gives its layer a new size again and again; the
// textures of every size it had are freed, not kept by the driver, and the stamp still shows.
TEST_F(RenderMaskTest, LayersOfEverySizeTheMaskTookAreFreed) {
  auto* sdl = dynamic_cast<SdlRenderer*>(&display->renderer());
  ASSERT_NE(sdl, nullptr);
  if (TexturesHeldByFramebuffers(sdl->sdl()) < 0) GTEST_SKIP() << "the renderer is not on GL framebuffers";
  for (float scale : {0.5f, 0.9f, 1.3f, 1.7f, 2.1f, 2.5f}) {
    nail->transform().SetLocalScale({scale, scale, 1.0f});
    Draw();
    EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kRed)) << scale;
  }
  engine->scene().Destroy(*nail);
  Draw();
  EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kBackground));
  EXPECT_EQ(TexturesHeldByFramebuffers(sdl->sdl()), 0);
}

// Back out of a zoom, a layer made for the zoomed mask gives its size up; shrinking a little
// keeps it, so a tween does not remake it every frame. The stamp shows at every size.
TEST_F(RenderMaskTest, ALayerGivesUpTheSizeOfAMaskThatShrankFar) {
  auto* sdl = dynamic_cast<SdlRenderer*>(&display->renderer());
  ASSERT_NE(sdl, nullptr);
  auto drawnAt = [&](float scale) {
    nail->transform().SetLocalScale({scale, scale, 1.0f});
    Draw();
    EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kRed)) << scale;
    return sdl->TargetBytes();
  };
  const size_t small = drawnAt(0.5f);
  const size_t large = drawnAt(9.0f);
  ASSERT_GT(large, 4 * small);
  EXPECT_EQ(drawnAt(7.5f), large) << "a little smaller keeps the layer";
  EXPECT_EQ(drawnAt(0.5f), small);
}

// While the camera moves (a zoom and a turn to the next finger), a layer that gained nothing is
// not drawn again for every step: its pixels move with the view. A stamp added on the way is
// drawn at once. Where the camera stops the layer is drawn again, as a frame drawn whole and
// exact there draws it.
TEST_F(RenderMaskTest, ALayerMovesWithTheCameraAndIsDrawnAgainWhereItStops) {
  auto* sdl = dynamic_cast<SdlRenderer*>(&display->renderer());
  ASSERT_NE(sdl, nullptr);
  auto frame = [&] {
    engine->Frame(1.0 / 60.0);
    renders->Render(*engine);
    ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  };
  const glm::vec3 start = camera->transform().Position();
  const float startSize = camera->orthographicSize;
  frame();
  frame();
  const SdlRenderer::Stats before = sdl->stats();
  for (int i = 1; i <= 10; ++i) {
    const float f = static_cast<float>(i) / 10.0f;
    camera->transform().SetPosition(start + glm::vec3(0.4f * f, 0.3f * f, 0.0f));
    camera->transform().SetRotation(glm::angleAxis(glm::radians(20.0f * f), glm::vec3(0.0f, 0.0f, 1.0f)));
    camera->orthographicSize = startSize * (1.0f - 0.4f * f);
    if (i == 5) {
      SpriteRenderer& dot = AddSprite("white.svg", {0.2f, 0.2f, 0.0f}, {0.1f, 0.1f, 1.0f}, &stamp->transform().Parent()->gameObject().transform());
      dot.maskInteraction = MaskInteraction::VisibleInsideMask;
      dot.color = kBlue;
    }
    frame();
    EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kRed)) << i;
    EXPECT_TRUE(AtWorld({0.0f, 1.3f}).Near(kBackground)) << i;
    if (i >= 5) {
      EXPECT_TRUE(AtWorld({0.4f, 0.4f}).Near(kBlue)) << i;
    }
  }
  EXPECT_EQ(sdl->stats().layersDrawn - before.layersDrawn, 1) << "only for the stamp added";
  EXPECT_EQ(sdl->stats().layersMoved - before.layersMoved, 9);
  for (int i = 0; i < RenderSystem::kStillFramesToRelease + 1; ++i) frame();
  EXPECT_EQ(sdl->stats().layersDrawn - before.layersDrawn, 2) << "drawn again where the camera stopped";
  const std::vector<std::uint8_t> settled = pixels;
  renders = std::make_unique<RenderSystem>(display->renderer());
  display->renderer().DrawNextFrameExactly();
  sdl->Invalidate();
  frame();
  EXPECT_EQ(pixels, settled);
}

// A nail cut by the screen's edge when its layer was drawn is drawn again on every step of a
// move that brings it into view: moved, its layer would show it cut.
TEST_F(RenderMaskTest, ALayerCutByTheScreensEdgeIsDrawnAgainAsItComesIntoView) {
  auto* sdl = dynamic_cast<SdlRenderer*>(&display->renderer());
  ASSERT_NE(sdl, nullptr);
  const glm::vec3 start = camera->transform().Position();
  const float width = static_cast<float>(display->renderer().OutputSize().x);
  const float edge = (width - camera->WorldToScreen(glm::vec3(0.0f)).x) / camera->PixelsPerUnit();
  // A disc of radius 0.3 centred on the right edge, its far side off the screen.
  nail->transform().SetPosition({edge, 0.0f, 0.0f});
  nail->transform().SetLocalScale({0.6f, 0.6f, 1.0f});
  const glm::vec2 farSide(edge + 0.2f, 0.0f);
  engine->Frame(1.0 / 60.0);
  renders->Render(*engine);
  const long long drawn = sdl->stats().layersDrawn;
  int seen = 0;
  for (int i = 1; i <= 8; ++i) {
    camera->transform().SetPosition(start + glm::vec3(static_cast<float>(i) / 8.0f, 0.0f, 0.0f));
    engine->Frame(1.0 / 60.0);
    renders->Render(*engine);
    ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
    if (camera->WorldToScreen(glm::vec3(farSide, 0.0f)).x < width - 2.0f) {
      EXPECT_TRUE(AtWorld(farSide).Near(kRed)) << i;
      ++seen;
    }
  }
  EXPECT_GE(seen, 6);
  // Once drawn whole, it stands in for the rest of the move.
  EXPECT_GE(sdl->stats().layersDrawn - drawn, 2);
  EXPECT_LT(sdl->stats().layersDrawn - drawn, 8);
}

TEST_F(RenderMaskTest, OutsideMaskAndExplicitGroups) {
  // Outside: the stamp shows around the disc but not in it.
  stamp->maskInteraction = MaskInteraction::VisibleOutsideMask;
  Draw();
  EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kBackground));
  EXPECT_TRUE(AtWorld({1.3f, 0.0f}).Near(kRed));

  // A renderer elsewhere in the tree is masked through a shared group id; without a mask in its
  // group, "inside" shows nothing.
  stamp->maskInteraction = MaskInteraction::VisibleInsideMask;
  SpriteRenderer& loose = AddSprite("white.svg", {-3.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 1.0f});
  loose.color = kBlue;
  loose.maskInteraction = MaskInteraction::VisibleInsideMask;
  loose.maskGroup = 7;
  Draw();
  EXPECT_TRUE(AtWorld({-3.0f, 2.0f}).Near(kBackground));
  GameObject& holder = engine->scene().CreateObject("group mask");
  holder.transform().SetPosition({-3.0f, 2.0f, 0.0f});
  holder.AddComponent<SpriteMask>(Sprite{"disc.svg"}).maskGroup = 7;  // radius 0.5
  Draw();
  EXPECT_TRUE(AtWorld({-3.0f, 2.0f}).Near(kBlue));
  EXPECT_TRUE(AtWorld({-3.0f, 2.7f}).Near(kBackground));
  EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(kRed));
}

using RenderTextTest = RenderFixture;

TEST_F(RenderTextTest, WorldTextIsDrawnInsideItsBox) {
  if (display->renderer().MeasureText("Salon", 20.0f).x <= 0.0f) GTEST_SKIP() << "No font installed (Comfortaa or DejaVu Sans)";
  GameObject& o = engine->scene().CreateObject("label");
  o.transform().SetPosition({0.0f, 1.0f, 0.0f});
  TextMesh& text = o.AddComponent<TextMesh>();
  text.text = "Salon";
  text.fontSize = 1.0f;
  text.color = Color(0.1f, 0.1f, 0.1f, 1.0f);
  Draw();
  const float pixelsPerUnit = camera->PixelsPerUnit();
  const glm::vec2 box = display->renderer().MeasureText("Salon", pixelsPerUnit);
  const glm::vec2 centre(camera->WorldToScreen({0.0f, 1.0f, 0.0f}));
  int inked = 0, stray = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const glm::vec2 p(x + 0.5f, y + 0.5f);
      const bool inside = std::abs(p.x - centre.x) <= box.x / 2 + 1 && std::abs(p.y - centre.y) <= box.y / 2 + 1;
      const bool ink = !At(p).Near(kBackground, 30);
      if (ink && inside) ++inked;
      if (ink && !inside) ++stray;
    }
  }
  EXPECT_GT(inked, static_cast<int>(box.x * box.y * 0.05f));
  EXPECT_EQ(stray, 0);
}

// Width in pixels of the anti-aliased transition across the nail's right side, on the row
// through the nail's pivot.
int EdgeWidth(const std::function<Rgba(glm::vec2)>& at, glm::vec2 from, float length) {
  int partial = 0;
  for (int i = 0; i < static_cast<int>(length); ++i) {
    const Rgba c = at(from + glm::vec2(static_cast<float>(i) + 0.5f, 0.0f));
    const bool fill = c.Near(ColorFromHex(0xE0407A), 12);
    const bool background = c.Near(Color(1, 1, 1, 1), 12);
    if (!fill && !background) ++partial;
  }
  return partial;
}

using RenderZoomTest = RenderFixture;

TEST_F(RenderZoomTest, ZoomFourTimesKeepsNailEdgesSharp) {
  AddSprite("nail.svg", {0.0f, 0.0f, 0.0f});
  auto* sdl = dynamic_cast<SdlRenderer*>(&display->renderer());
  ASSERT_NE(sdl, nullptr);
  int widths[2] = {0, 0};
  const float sizes[2] = {5.0f, 1.25f};
  for (int i = 0; i < 2; ++i) {
    camera->orthographicSize = sizes[i];
    if (i == 0) {
      // The jump shows a stand-in until the raster of the new size is made.
      Draw();
      sdl->sprites().FinishAll();
    } else {
      // A frame kept as a picture (a share, a screenshot) waits for the new size instead.
      display->renderer().DrawNextFrameExactly();
    }
    Draw();
    // Scan from inside the nail (x = 0.1) to beyond its side (x = 0.4 world; the side is at 0.23).
    const glm::vec2 from(camera->WorldToScreen({0.1f, 0.0f, 0.0f}));
    const glm::vec2 to(camera->WorldToScreen({0.4f, 0.0f, 0.0f}));
    widths[i] = EdgeWidth([this](glm::vec2 p) { return At(p); }, from, to.x - from.x);
  }
  // Magnifying a 1x raster would widen the edge about 4x; a fresh raster keeps it at a pixel or two.
  EXPECT_GE(widths[0], 1);
  EXPECT_LE(widths[1], widths[0] + 1) << "1x edge " << widths[0] << " px, 4x edge " << widths[1] << " px";

  // A tweened zoom rasterises its end size up front and at most once per size bucket it passes,
  // never once per frame.
  camera->orthographicSize = 5.0f;
  Draw();
  const long long before = sdl->sprites().RasterCount();
  camera->TweenOrthoSize(1.25f, 0.5f);
  for (int frame = 0; frame < 40; ++frame) Draw();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 1.25f);
  EXPECT_LE(sdl->sprites().RasterCount() - before, 9);
}

using RenderMissingArtTest = RenderFixture;

TEST_F(RenderMissingArtTest, MissingSvgLogsOnceAndDrawsNothing) {
  // A folder of its own: a log left by an earlier run with the same process id would add its lines.
  const TempDir logDir("render-log");
  Log::SetFile(logDir.path());
  Log::SetQuiet(true);
  SpriteRenderer& missing = AddSprite("no_such_sprite.svg", {0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 1.0f});
  missing.maskInteraction = MaskInteraction::None;
  GameObject& m = engine->scene().CreateObject("missing mask");
  m.AddComponent<SpriteMask>(Sprite{"no_such_mask.svg"});
  SpriteRenderer& masked = AddSprite("square.svg", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, &m.transform());
  masked.maskInteraction = MaskInteraction::VisibleInsideMask;
  Draw();
  Draw();
  Log::SetQuiet(false);
  for (int y = 0; y < size.y; y += 7) {
    for (int x = 0; x < size.x; x += 7) ASSERT_TRUE(At({x + 0.5f, y + 0.5f}).Near(kBackground, 2)) << x << "," << y;
  }
  std::ifstream in(logDir.path() / "log.txt");
  std::stringstream text;
  text << in.rdbuf();
  int mentions = 0;
  for (std::string line; std::getline(text, line);) mentions += line.find("no_such_sprite.svg") != std::string::npos;
  EXPECT_EQ(mentions, 1) << text.str();
}

TEST(RenderDisplayTest, NoVideoDriverGivesOneClearError) {
  const char* previous = std::getenv("SDL_VIDEODRIVER");
  const std::string saved = previous ? previous : "";
  setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
  std::string error;
  auto display = Display::Create(DisplayOptions{}, error);
  if (previous) setenv("SDL_VIDEODRIVER", saved.c_str(), 1); else unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(display, nullptr);
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::test
