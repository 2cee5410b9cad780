// Rasters: kept on disk and never trusted blindly, made on no more threads than cores, made only
// for art that shows, made only around the screen when larger than it; and the frame comparison
// the renderer draws by.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "RenderFixture.hpp"
#include "platform/backend/sdl/RasterDiskCache.hpp"
#include "platform/backend/sdl/RasterPool.hpp"
#include "platform/backend/sdl/ScreenFrame.hpp"
#include "platform/backend/sdl/SdlRenderer.hpp"
#include "platform/backend/sdl/SpriteQuad.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

constexpr Color kRedTint{0.9f, 0.2f, 0.3f, 1.0f};
constexpr Color kBlueTint{0.2f, 0.3f, 0.9f, 1.0f};
constexpr Color kGreenTint{0.2f, 0.8f, 0.4f, 1.0f};

class RenderRasterTest : public RenderFixture {
 protected:
  SdlRenderer& Sdl() { return static_cast<SdlRenderer&>(display->renderer()); }
  SvgSpriteCache& Cache() { return Sdl().sprites(); }
  fs::path FreshDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("render_raster_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
  }
  void Frame() {
    engine->Frame(1.0 / 60.0);
    renders->Render(*engine);
  }
  std::vector<std::uint8_t> Shown() {
    std::vector<std::uint8_t> rgba;
    glm::ivec2 at{0};
    EXPECT_TRUE(display->renderer().ReadPixels(rgba, at));
    return rgba;
  }
};

// A raster made once is read back on the next start and gives the same picture; an entry that
// is damaged, cut short or stale is not used but made and stored again.
TEST_F(RenderRasterTest, DiskCacheServesMadeRastersAndRebuildsDamagedOnes) {
  const fs::path dir = FreshDir("disk");
  Cache().SetDiskCache(dir);
  AddSprite("quadrants.svg", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 1.0f});
  Frame();
  const std::vector<std::uint8_t> made = Shown();
  ASSERT_EQ(Cache().DiskHits(), 0);
  Cache().FinishAll();
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().extension() == ".raster") files.push_back(e.path());
  }
  ASSERT_EQ(files.size(), 1u);

  struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
  };
  const Damage damages[] = {
      {"intact", [](const fs::path&) {}},
      {"a pixel byte flipped",
       [](const fs::path& f) {
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekg(0, std::ios::end);
         io.seekp(static_cast<std::streamoff>(io.tellg()) - 3);
         io.put('\x5A');
       }},
      {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"header of another size",
       [](const fs::path& f) {
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekp(16);
         io.put('\x7F');
       }},
      {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::trunc).flush(); }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    d.apply(files[0]);
    const bool intact = std::string(d.name) == "intact";
    // A new start: nothing made in memory.
    Cache().Clear();
    const long long hits = Cache().DiskHits();
    Sdl().Invalidate();
    Frame();
    EXPECT_EQ(Cache().DiskHits() - hits, intact ? 1 : 0);
    EXPECT_EQ(Shown(), made);
    Cache().FinishAll();
    // Stored again whole: the next start reads it.
    Cache().Clear();
    Sdl().Invalidate();
    Frame();
    EXPECT_EQ(Cache().DiskHits() - hits, intact ? 2 : 1);
  }
  fs::remove_all(dir);
}

TEST(RenderRasterDiskTest, PackedPixelsUnpackToTheSameAndBrokenPacksAreRefused) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> rgba;
  };
  std::vector<std::uint8_t> noise(4 * 1000), flat(4 * 5000, 200), mixed(4 * 300);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
  for (size_t i = 0; i < mixed.size(); ++i) mixed[i] = static_cast<std::uint8_t>((i / 4) % 7 < 3 ? 9 : (i * 31) & 0xFF);
  const Case cases[] = {{"noise", noise}, {"flat", flat}, {"runs and literals", mixed}, {"one pixel", {1, 2, 3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> packed;
    RasterDiskCache::Pack(c.rgba.data(), c.rgba.size() / 4, packed);
    std::vector<std::uint8_t> back(c.rgba.size());
    ASSERT_TRUE(RasterDiskCache::Unpack(packed.data(), packed.size(), c.rgba.size() / 4, back.data()));
    EXPECT_EQ(back, c.rgba);
    // Too few pixels for the count, or a count past the end: refused, nothing written past.
    EXPECT_FALSE(RasterDiskCache::Unpack(packed.data(), packed.size() - 1, c.rgba.size() / 4, back.data()));
    EXPECT_FALSE(RasterDiskCache::Unpack(packed.data(), packed.size(), c.rgba.size() / 4 - 1, back.data()));
  }
  EXPECT_LT([&] {
    std::vector<std::uint8_t> packed;
    RasterDiskCache::Pack(flat.data(), flat.size() / 4, packed);
    return packed.size();
  }(), 16u);
}

// The next start reads ahead the art the first frame showed: the list of it is written whether
// the run lasts one frame or many, and names the entry that frame drew.
TEST_F(RenderRasterTest, TheFirstFrameIsNotedForTheNextStart) {
  for (const int frames : {1, 3}) {
    SCOPED_TRACE(testing::Message() << frames << " frames");
    const fs::path dir = FreshDir("first" + std::to_string(frames));
    renders.reset();
    engine.reset();
    display.reset();
    Open({200, 300});
    ASSERT_TRUE(display);
    Cache().SetDiskCache(dir);
    AddSprite("quadrants.svg", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 1.0f});
    for (int i = 0; i < frames; ++i) Frame();
    Cache().FinishAll();
    renders.reset();
    engine.reset();
    display.reset();
    std::vector<std::string> stored;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.path().extension() == ".raster") stored.push_back(e.path().filename().string());
    }
    std::ifstream list(dir / "first-frame.list");
    std::vector<std::string> listed;
    for (std::string line; std::getline(list, line);) listed.push_back(line);
    EXPECT_EQ(listed, stored);
    EXPECT_EQ(stored.size(), 1u);
    fs::remove_all(dir);
  }
}

// However many tasks are queued, no more run at once than the pool's threads and the one thread
// that helps while it waits, and the pool never has more threads than the machine has cores.
TEST(RenderRasterPoolTest, NoMoreRasterisingThreadsThanCores) {
  RasterPool pool;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  EXPECT_LE(pool.Threads() + 1, std::max(2, cores));
  std::atomic<int> running{0}, most{0}, done{0};
  constexpr int kTasks = 64;
  for (int i = 0; i < kTasks; ++i) {
    pool.Submit(i % 2 ? RasterPool::Priority::Soon : RasterPool::Priority::Idle, [&] {
      const int now = ++running;
      for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
      }
      volatile double x = 0;
      for (int k = 0; k < 20000; ++k) x = x + k;
      --running;
      ++done;
    });
  }
  pool.HelpUntil([&] { return done == kTasks; });
  EXPECT_EQ(done, kTasks);
  EXPECT_LE(most, pool.Threads() + 1);
}

// A screen-space backdrop larger than the screen (laid to bleed off it on other shapes of
// screen) is made only for the part on the screen, without a margin, and shows the right part.
TEST_F(RenderRasterTest, ScreenArtLargerThanTheScreenIsMadeOnlyWhereItShows) {
  UIRect& rect = AddPicture(AddCanvas(), "backdrop", "quadrants.svg");
  rect.sizeDelta = {420.0f, 620.0f};
  rect.anchoredPosition = {20.0f, -30.0f};  // the quadrants meet at screen (120, 120)
  Frame();
  Frame();
  Cache().FinishAll();
  Sdl().Invalidate();
  Frame();
  // Whole, the raster would be 420 x 620 pixels: over four screens.
  // What is made lies on a 64-pixel grid: at most 127 pixels more each way.
  EXPECT_LE(Cache().Bytes(), static_cast<size_t>((200 + 127) * (300 + 127) * 4));
  ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  EXPECT_TRUE(At({60.0f, 60.0f}).Near(Color(1, 0, 0, 1)));
  EXPECT_TRUE(At({180.0f, 60.0f}).Near(Color(0, 1, 0, 1)));
  EXPECT_TRUE(At({60.0f, 250.0f}).Near(Color(0, 0, 1, 1)));
  EXPECT_TRUE(At({180.0f, 250.0f}).Near(Color(1, 1, 0, 1)));
  EXPECT_TRUE(At({1.0f, 1.0f}).Near(Color(1, 0, 0, 1))) << "the screen's corners are covered";
  EXPECT_TRUE(At({198.0f, 298.0f}).Near(Color(1, 1, 0, 1)));
}

// Art drawn under an opaque full-screen backdrop never shows: the frame that adds it neither
// waits for it nor draws anything (it is made in the background, for when it shows).
TEST_F(RenderRasterTest, HiddenArtDoesNotHoldUpTheFrame) {
  UIRect& backdropRect = AddPicture(AddCanvas(), "backdrop", "backdrop.svg");
  backdropRect.Stretch();
  GameObject& backdrop = backdropRect.gameObject();
  // (The canvas takes the screen's size from its first frame on.)
  Frame();
  Frame();
  const long long drawn = Sdl().stats().drawn;
  const long long waited = Sdl().stats().waited;
  AddSprite("nail.svg", {0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 1.0f});
  Frame();
  EXPECT_EQ(Sdl().stats().drawn, drawn);
  EXPECT_EQ(Sdl().stats().waited, waited);
  // Uncovered, it is drawn on the frame it shows.
  backdrop.SetActive(false);
  Frame();
  EXPECT_EQ(Sdl().stats().drawn, drawn + 1);
  ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  EXPECT_TRUE(AtWorld({0.0f, 0.0f}).Near(ColorFromHex(0xE0407A)));
}

// Art barely seen (the first frames of a fade-in) is not waited for when it is not made yet: it
// shows from the frame it is made on. Art seen more than faintly is drawn on the frame it comes
// (waited for, unless a worker made it first: small art can be made within the frame).
TEST_F(RenderRasterTest, FaintArtNotMadeYetIsNotWaitedFor) {
  struct Case {
    float alpha;
    bool faint;
    const char* file;  // art of its own: no other size of it stands in
  } const cases[] = {{0.1f, true, "nail.svg"}, {0.6f, false, "disc.svg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    Frame();
    const long long waited = Sdl().stats().waited;
    // Large enough to take a worker a while: the frame finds it not made yet.
    SpriteRenderer& nail = AddSprite(c.file, {0.0f, 0.0f, 0.0f}, {5.0f, 5.0f, 1.0f});
    nail.color = Color(1.0f, 0.0f, 0.0f, c.alpha);
    Frame();
    if (c.faint) {
      EXPECT_EQ(Sdl().stats().waited, waited) << "a faint sprite held the frame up";
    } else {
      ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
      EXPECT_FALSE(AtWorld({0.0f, 0.0f}).Near(kBackground, 4)) << "drawn on the frame it comes";
    }
    Cache().FinishAll();
    Frame();
    ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
    EXPECT_FALSE(AtWorld({0.0f, 0.0f}).Near(kBackground, 4)) << "drawn once made";
    nail.gameObject().SetActive(false);
  }
}

// A rough copy made ahead of art about to show (a page change's panel on a first start) stands
// in while the whole one is made: the frame that shows the art does not wait, and the whole
// one replaces it once made.
TEST_F(RenderRasterTest, ARoughCopyStandsInWhileTheWholeIsMade) {
  UIRect& rect = AddPicture(AddCanvas(), "panel", "backdrop.svg");
  rect.Stretch();
  GameObject& panel = rect.gameObject();
  panel.SetActive(false);
  Frame();
  renders->Prepare(panel, true, 0.25f);
  Cache().FinishAll();
  const size_t rough = Cache().Bytes();
  EXPECT_GT(rough, 0u);
  EXPECT_LE(rough, static_cast<size_t>(200 * 300 * 4 / 8)) << "about a sixteenth of the pixels";
  const long long waited = Sdl().stats().waited;
  panel.SetActive(true);
  Frame();
  EXPECT_EQ(Sdl().stats().waited, waited) << "the rough copy stood in";
  ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  EXPECT_TRUE(At({100.0f, 40.0f}).Near(ColorFromHex(0xD8C8F0), 3));
  Cache().FinishAll();
  Frame();
  EXPECT_GT(Cache().Bytes(), rough * 8) << "the whole one was made";
}

// Art prepared ahead for what has left the scene (a pop-up of the screen before) is let go once
// two rounds of preparing running no longer ask for it; art still asked for stays, made once.
class RenderPreparedArtTest : public RenderRasterTest {
 protected:
  void SetUp() override { Open({1080, 1920}); }
  // Quiet frames: a round of preparing every kIdleFramesBetweenPreparing of them.
  void Rounds(int rounds) {
    for (int i = 0; i < rounds * RenderSystem::kIdleFramesBetweenPreparing; ++i) {
      Frame();
      Cache().FinishAll();
    }
  }
};

TEST_F(RenderPreparedArtTest, ArtPreparedForWhatLeftTheSceneIsLetGo) {
  GameObject& stays = engine->scene().CreateObject("pop-up that stays");
  GameObject& leaves = engine->scene().CreateObject("pop-up that leaves");
  AddSprite("skin.svg", {-1.0f, 0.0f, 0.0f}, {7.0f, 7.0f, 1.0f}, &stays.transform());
  AddSprite("disc.svg", {-1.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 1.0f}, &stays.transform());
  AddSprite("quadrants.svg", {1.0f, 0.0f, 0.0f}, {7.0f, 7.0f, 1.0f}, &leaves.transform());
  stays.SetActive(false);
  leaves.SetActive(false);
  Rounds(2);
  const size_t prepared = Cache().Bytes();
  // Only a cache this full lets go of art it may need again.
  ASSERT_GT(prepared, 16u * 1024u * 1024u);
  const long long made = Cache().RasterCount();
  Rounds(3);
  EXPECT_EQ(Cache().Bytes(), prepared) << "art asked for round after round stays";
  EXPECT_EQ(Cache().RasterCount(), made);
  engine->scene().Destroy(leaves);
  Rounds(1);
  EXPECT_EQ(Cache().Bytes(), prepared) << "one round without it is not enough";
  Rounds(2);
  const size_t left = Cache().Bytes();
  EXPECT_LT(left, prepared) << "the art of what left is let go";
  EXPECT_GT(left, prepared / 2) << "the art still asked for stays";
  EXPECT_EQ(Cache().RasterCount(), made) << "nothing was made again";
  // Shown, what stayed is drawn at once.
  const long long waited = Sdl().stats().waited;
  stays.SetActive(true);
  Frame();
  EXPECT_EQ(Sdl().stats().waited, waited);
  EXPECT_EQ(Cache().RasterCount(), made);
}

// A sprite many screens large is made only around what shows, and what shows is the right part
// of the art: each quadrant's colour where it lies on the screen.
TEST_F(RenderRasterTest, RasterLargerThanTheScreenIsMadeAroundWhatShows) {
  // 24 world units across: 720 px on a 200 px wide screen, centred a little off the middle.
  AddSprite("quadrants.svg", {0.4f, -0.6f, 0.0f}, {24.0f, 24.0f, 1.0f});
  Frame();
  Cache().FinishAll();
  Sdl().Invalidate();
  Frame();
  // The whole raster would be 800 x 800 pixels, over ten screens.
  EXPECT_LE(Cache().Bytes(), static_cast<size_t>(200 * 300 * 4 * 3));
  ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  // quadrants.svg: bottom-left red, bottom-right green, top-left blue, top-right yellow.
  EXPECT_TRUE(AtWorld({-1.0f, -2.0f}).Near(Color(1, 0, 0, 1)));
  EXPECT_TRUE(AtWorld({1.5f, -2.0f}).Near(Color(0, 1, 0, 1)));
  EXPECT_TRUE(AtWorld({-1.0f, 1.0f}).Near(Color(0, 0, 1, 1)));
  EXPECT_TRUE(AtWorld({1.5f, 1.0f}).Near(Color(1, 1, 0, 1)));
}

// Sizes and views that change frame by frame (a camera moving from one finger to the next over
// art many screens large, a pop-up growing, a tool lifted) are drawn with art already made, not
// made again for every step; where they stop, the art is made for what they stop at.
TEST_F(RenderRasterTest, MovingArtIsDrawnWithWhatIsMadeAndMadeWhereItStops) {
  struct Case {
    const char* name;
    std::function<void()> place;
    std::function<void(float)> move;  // from 0 to 1
    int frames;                       // the move's
    int madeWhileMoving;              // at most
    // Frames that waited for art: the move's first frame past the part of the art made may wait
    // for the whole art at about a screen's size, made once for the rest of the move.
    int waits;
  };
  // quadrants.svg 24 units across: made only around what shows.
  SpriteRenderer* large = nullptr;
  UIRect* popUp = nullptr;
  SpriteRenderer* tool = nullptr;
  const Case cases[] = {
      {"the camera moves and turns over art many screens large",
       [&] { large = &AddSprite("quadrants.svg", {0.0f, 0.0f, 0.0f}, {24.0f, 24.0f, 1.0f}); },
       [&](float f) {
         camera->transform().SetPosition({-3.0f + 6.0f * f, -2.0f + 4.0f * f, -10.0f});
         camera->transform().SetRotation(glm::angleAxis(glm::radians(25.0f * f), glm::vec3(0.0f, 0.0f, 1.0f)));
       },
       40, 1, 1},
      {"a picture on the screen grows",
       [&] {
         popUp = &AddPicture(AddCanvas(), "pop-up", "disc.svg");
         popUp->sizeDelta = {150.0f, 150.0f};
       },
       [&](float f) { popUp->transform().SetLocalScale(glm::vec3(0.5f + 0.6f * f)); }, 12, 0, 0},
      {"a sprite in the world grows",
       [&] { tool = &AddSprite("disc.svg", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 1.0f}); },
       [&](float f) { tool->transform().SetLocalScale(glm::vec3(2.0f + 3.0f * f)); }, 15, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildScene();
    c.place();
    c.move(0.0f);
    Frame();
    Cache().FinishAll();
    Frame();
    const long long before = Cache().RasterCount();
    const long long waited = Sdl().stats().waited;
    for (int i = 1; i <= c.frames; ++i) {
      c.move(static_cast<float>(i) / static_cast<float>(c.frames));
      Frame();
      Cache().FinishAll();
    }
    EXPECT_LE(Cache().RasterCount() - before, c.madeWhileMoving);
    EXPECT_LE(Sdl().stats().waited - waited, c.waits);
    // Still: the size it stopped at is made, and drawn as a frame drawn whole draws it.
    for (int i = 0; i < SvgSpriteCache::kSettleFrames + 2; ++i) {
      Frame();
      Cache().FinishAll();
    }
    EXPECT_EQ(Cache().RasterCount() - before, c.madeWhileMoving + 1);
    Frame();
    const std::vector<std::uint8_t> settled = Shown();
    renders = std::make_unique<RenderSystem>(display->renderer());
    display->renderer().DrawNextFrameExactly();
    Sdl().Invalidate();
    Frame();
    EXPECT_EQ(Shown(), settled);
  }
}

// A plain square tinted where it is drawn (a nail's coat, a pop-up's dim) is drawn at every size
// from one texture of a few texels, and looks as a raster of its size would: the tint inside,
// the background just outside its edges.
TEST_F(RenderRasterTest, FlatArtIsDrawnFromAFewTexelsAtEverySize) {
  const long long before = Cache().RasterCount();
  SpriteRenderer& small = AddSprite("white.svg", {-1.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 1.0f});  // 1 x 1 world
  small.color = kRedTint;
  SpriteRenderer& large = AddSprite("white.svg", {1.0f, -1.5f, 0.0f}, {2.5f, 2.5f, 1.0f});
  large.color = kBlueTint;
  UIRect& dim = AddPicture(AddCanvas(), "dim", "white.svg");
  dim.sizeDelta = {200.0f, 40.0f};
  dim.gameObject().GetComponent<Image>()->color = kGreenTint;
  Frame();
  Cache().FinishAll();
  Frame();
  EXPECT_EQ(Cache().RasterCount() - before, 1);
  EXPECT_LE(Cache().Bytes(), 4096u);
  ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  struct Probe {
    glm::vec2 world;
    Color colour;
  };
  const Probe probes[] = {{{-1.0f, 2.0f}, kRedTint},   {{-1.0f, 2.4f}, kRedTint},     {{-1.0f, 2.6f}, kBackground},
                          {{-0.4f, 2.0f}, kBackground}, {{1.0f, -1.5f}, kBlueTint},   {{2.15f, -1.5f}, kBlueTint},
                          {{2.35f, -1.5f}, kBackground}, {{1.0f, -2.85f}, kBackground}};
  for (const Probe& p : probes) EXPECT_TRUE(AtWorld(p.world).Near(p.colour, 8)) << p.world.x << ", " << p.world.y;
  EXPECT_TRUE(At({100.0f, 150.0f}).Near(kGreenTint, 8));
  EXPECT_TRUE(At({100.0f, 172.0f}).Near(kBackground, 8));
}

// The part of a view's art a quad covers and the texture coordinates at its corners, flipped,
// cropped and trimmed; the visible part of a sprite half off the screen.
TEST(RenderSpriteQuadTest, QuadsCoverTheirPartOfTheArt) {
  SvgSpriteCache::View view;
  view.texture = reinterpret_cast<SDL_Texture*>(1);
  view.textureSize = {100, 200};
  view.content = {0, 0, 100, 200};
  struct Case {
    const char* name;
    glm::vec4 part;
    glm::ivec4 content;
    bool flipX, flipY, trim;
    glm::vec2 lo, hi, uv0, uv1;
  };
  const Case cases[] = {
      {"whole", {0, 0, 1, 1}, {0, 0, 100, 200}, false, false, true, {-5, -10}, {5, 10}, {0, 1}, {1, 0}},
      {"flipped across", {0, 0, 1, 1}, {0, 0, 100, 200}, true, false, false, {-5, -10}, {5, 10}, {1, 1}, {0, 0}},
      {"flipped up", {0, 0, 1, 1}, {0, 0, 100, 200}, false, true, false, {-5, -10}, {5, 10}, {0, 0}, {1, 1}},
      {"right half, top quarter", {0.5f, 0, 1, 0.25f}, {0, 0, 100, 200}, false, false, true, {0, 5}, {5, 10}, {0, 1}, {1, 0}},
      {"trimmed to the top-left quarter", {0, 0, 1, 1}, {0, 0, 50, 100}, false, false, true, {-5, 0}, {0, 10}, {0, 0.5f},
       {0.5f, 0}},
      {"trim ignored", {0, 0, 1, 1}, {0, 0, 50, 100}, false, false, false, {-5, -10}, {5, 10}, {0, 1}, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.part = c.part;
    view.content = c.content;
    SpriteQuad q;
    ASSERT_TRUE(SpriteQuad::Of(view, {-5.0f, -10.0f}, {5.0f, 10.0f}, c.flipX, c.flipY, c.trim, q));
    auto near = [](glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1e-4f; };
    EXPECT_TRUE(near(q.lo, c.lo) && near(q.hi, c.hi)) << q.lo.x << "," << q.lo.y << " " << q.hi.x << "," << q.hi.y;
    EXPECT_TRUE(near(q.uv0, c.uv0) && near(q.uv1, c.uv1)) << q.uv0.x << "," << q.uv0.y << " " << q.uv1.x << "," << q.uv1.y;
  }
  view.content = {0, 0, 0, 0};
  SpriteQuad q;
  EXPECT_FALSE(SpriteQuad::Of(view, {-5.0f, -10.0f}, {5.0f, 10.0f}, false, false, true, q)) << "all transparent";

  // A 100 x 100 sprite drawn 1:1 with its centre on the screen's left edge: its right half shows.
  glm::mat4 toScreen(1.0f);
  toScreen[3] = glm::vec4(0.0f, 150.0f, 0.0f, 1.0f);
  const glm::vec4 visible = SpriteQuad::VisiblePart(toScreen, {-50.0f, -50.0f}, {50.0f, 50.0f}, false, false, {200, 300});
  EXPECT_NEAR(visible.x, 0.5f, 1e-5f);
  EXPECT_NEAR(visible.z, 1.0f, 1e-5f);
  EXPECT_NEAR(visible.y, 0.0f, 1e-5f);
  EXPECT_NEAR(visible.w, 1.0f, 1e-5f);
}

// Two frames' lists compared: the rectangles that differ are those of the draws that are new,
// gone, changed or moved in the order; the same lists differ nowhere.
TEST(RenderScreenFrameTest, DamageIsWhereTheDrawsDiffer) {
  auto quad = [](ScreenFrame& f, float x, float y, float w, float h, Uint8 red) {
    const SDL_Color c{red, 10, 10, 255};
    const SDL_Vertex v[4] = {{{x, y + h}, c, {0, 1}}, {{x + w, y + h}, c, {1, 1}}, {{x + w, y}, c, {1, 0}}, {{x, y}, c, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    f.Add(ScreenFrame::Command{}, v, 4, idx, 6, {200, 300}, {0, 0}, true);
  };
  auto list = [&](std::initializer_list<glm::vec4> rects, int changed = -1) {
    ScreenFrame f;
    int i = 0;
    for (glm::vec4 r : rects) quad(f, r.x, r.y, r.z, r.w, i++ == changed ? 200 : 100);
    return f;
  };
  const glm::vec4 a(10, 10, 20, 20), b(100, 100, 30, 30), c(50, 200, 10, 10);
  struct Case {
    const char* name;
    ScreenFrame before, now;
    std::vector<glm::vec4> expected;  // merged rectangles (x, y, w, h), any order
  };
  std::vector<Case> cases;
  cases.push_back({"same", list({a, b, c}), list({a, b, c}), {}});
  cases.push_back({"one changed", list({a, b, c}), list({a, b, c}, 1), {glm::vec4(100, 100, 30, 31)}});
  cases.push_back({"one added", list({a, c}), list({a, b, c}), {glm::vec4(100, 100, 30, 31)}});
  cases.push_back({"one gone", list({a, b, c}), list({a, c}), {glm::vec4(100, 100, 30, 31)}});
  // Apart, the two look the same in either order: the one that left its place is redrawn.
  cases.push_back({"two swapped", list({a, b, c}), list({b, a, c}), {glm::vec4(100, 100, 30, 31)}});
  for (Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<SDL_Rect> damage;
    ScreenFrame::Damage(k.before, k.now, {200, 300}, damage);
    ASSERT_EQ(damage.size(), k.expected.size());
    for (const glm::vec4& e : k.expected) {
      const bool found = std::any_of(damage.begin(), damage.end(), [&](const SDL_Rect& r) {
        return r.x == static_cast<int>(e.x) && r.y == static_cast<int>(e.y) && r.w == static_cast<int>(e.z) && r.h == static_cast<int>(e.w);
      });
      EXPECT_TRUE(found) << e.x << "," << e.y << " " << e.z << "x" << e.w;
    }
  }
  // Many scattered changes stay a few rectangles.
  std::vector<SDL_Rect> rects;
  for (int i = 0; i < 40; ++i) ScreenFrame::AddRect(rects, SDL_Rect{(i * 37) % 180, (i * 53) % 280, 8, 8});
  EXPECT_LE(rects.size(), 6u);
}

}  // namespace
}  // namespace engine::test
