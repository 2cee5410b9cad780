// Drawn in an offscreen window: the result's share reads the real screen back into the album,
// and the album window then draws those pictures' thumbnails in its cells. Set NAIL_TEST_SHOTS
// to a folder to keep pictures of the album and achievements windows.
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "layout/AlbumLayout.hpp"
#include "platform/DeviceServices.hpp"
#include "platform/GamesService.hpp"
#include "services/ServicesFixture.hpp"
#include "services/SocialService.hpp"
#include "services/UIAlbumView.hpp"
#include "services/UIGamesServiceView.hpp"

namespace {

struct ServiceWindowsRender : ServicesFixture {
  std::vector<std::uint8_t> pixels;
  glm::ivec2 size{0};

  void Draw() {
    renders->DrawFrame(*engine);
    ASSERT_TRUE(display->renderer().ReadPixels(pixels, size));
  }
  glm::ivec3 At(glm::vec2 screen) const {
    const int x = static_cast<int>(screen.x);
    const int y = size.y - 1 - static_cast<int>(screen.y);
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2]};
  }
  // The mean colour of a square of `radius` pixels around a screen point.
  glm::ivec3 MeanAt(glm::vec2 screen, int radius) const {
    glm::ivec3 sum(0);
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx, ++n) sum += At(screen + glm::vec2(dx, dy));
    }
    return sum / n;
  }
  void Keep(const char* name) {
    const char* dir = std::getenv("NAIL_TEST_SHOTS");
    if (!dir) return;
    std::string error;
    engine::Display::SavePng(std::filesystem::path(dir) / name, pixels, size, error);
  }
  // The mean colour of the picture around a point given as fractions of its size (y up), over a
  // square of `radius` pixels.
  static glm::ivec3 PixelOf(const std::filesystem::path& png, glm::vec2 fraction, int radius = 0) {
    std::ifstream in(png, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    if (!engine::DecodePng(bytes, rgba, w, h, error)) return glm::ivec3(-1);
    const int cx = static_cast<int>(fraction.x * static_cast<float>(w - 1));
    const int cy = static_cast<int>((1.0f - fraction.y) * static_cast<float>(h - 1));
    glm::ivec3 sum(0);
    int n = 0;
    for (int y = std::max(0, cy - radius); y <= std::min(h - 1, cy + radius); ++y) {
      for (int x = std::max(0, cx - radius); x <= std::min(w - 1, cx + radius); ++x, ++n) {
        const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
        sum += glm::ivec3(p[0], p[1], p[2]);
      }
    }
    return n > 0 ? sum / n : glm::ivec3(-1);
  }
};

TEST_F(ServiceWindowsRender, SharedResultsShowInTheAlbumAsThumbnails) {
  std::string error;
  if (!OpenOffscreen(error)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  StartOnTheResult();
  Seconds(1.0);
  for (size_t i = 1; i <= 3; ++i) {
    TapButton(AlbumLayout::kShareButton);
    WaitForShare(i);
  }
  const auto album = Album();
  ASSERT_EQ(album.size(), 3u);
  EXPECT_EQ(album[0].width, 540);
  EXPECT_EQ(album[0].height, 960);
  // The note that a picture was saved is left out of the next one: the top band is the wall.
  EXPECT_EQ(PixelOf(album[0].file, {0.5f, 0.9f}, 3), PixelOf(album[2].file, {0.5f, 0.9f}, 3));
  // The screen as drawn: the rose "Beautiful!" title band is not the plain wall everywhere.
  EXPECT_NE(PixelOf(album[0].file, {0.5f, 0.5f}), PixelOf(album[0].file, {0.02f, 0.02f}));

  // Back to the menu, where the album is.
  TapButton("HomeButton");
  Seconds(2.0);
  TapButton(AlbumLayout::kAlbumButton);
  UIAlbumView& view = *UIAlbumView::Instance.Get();
  ASSERT_TRUE(view.IsOpen());
  ASSERT_TRUE(FramesUntil([&] {
    for (size_t cell = 0; cell < 3; ++cell) {
      if (!view.cells[cell].thumb->sprite) return false;
    }
    return true;
  }));
  Draw();
  Keep("album.png");
  for (size_t cell = 0; cell < 3; ++cell) {
    const int index = view.PictureInCell(cell);
    ASSERT_GE(index, 0);
    const auto thumb = engine::Album::Thumbnail(view.Pictures()[static_cast<size_t>(index)]);
    ASSERT_TRUE(thumb);
    // The middle of the cell's window shows the middle of its thumbnail (drawn at half its
    // size: the means of matching squares are compared).
    const glm::ivec3 drawn = MeanAt(view.cells[cell].thumb->GetComponent<engine::UIRect>()->ScreenPosition(), 10);
    const glm::ivec3 expected = PixelOf(*thumb, {0.5f, 0.5f}, 20);
    const glm::ivec3 off = glm::abs(drawn - expected);
    EXPECT_LE(std::max({off.x, off.y, off.z}), 12) << "cell " << cell;
  }
  Tap(view.cells[0].rect->ScreenPosition());
  Draw();
  Keep("album_picture.png");
  EXPECT_TRUE(view.IsPictureOpen());
}

TEST_F(ServiceWindowsRender, TheAchievementsWindowShowsReachedAndLockedTrophies) {
  std::string error;
  if (!OpenOffscreen(error)) GTEST_SKIP() << "The offscreen video driver cannot start here: " << error;
  seed = [](engine::Store& s) { s.SetInt(CONSTANT::BEST_SCORE_KEY, 120); };
  Start();
  for (int score : {5, 50}) SocialService::UnlockAchievement(SocialService::Instance->ACHIEVEMENT_IDS.at(score));
  Seconds(7.0);
  SocialService::ShowAchievement();
  Seconds(0.2);
  Draw();
  Keep("achievements.png");
  UIAchievementsView& view = *UIAchievementsView::Instance.Get();
  ASSERT_TRUE(view.IsOpen());
  // A gold trophy and a grey one differ in the medallion's middle.
  const glm::ivec3 reached = At(view.rows[0].medal->GetComponent<engine::UIRect>()->ScreenPosition());
  const glm::ivec3 locked = At(view.rows[2].medal->GetComponent<engine::UIRect>()->ScreenPosition());
  EXPECT_GT(reached.r - reached.b, locked.r - locked.b + 40) << "gold is warmer than grey";
  view.Close();
  SocialService::ShowLeaderBoard();
  Seconds(0.2);
  Draw();
  Keep("leaderboard.png");
}

}  // namespace
