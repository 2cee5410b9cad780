// The album window from the menu: the pictures newest first, thumbnails made once (the ones in
// sight first), a tap opens one full size, the back key steps back, and the pages under it are
// left alone.
#include <filesystem>
#include <fstream>

#include "layout/AlbumLayout.hpp"
#include "layout/PageLayout.hpp"
#include "platform/DeviceServices.hpp"
#include "platform/ui/Canvas.hpp"
#include "services/ServicesFixture.hpp"
#include "services/UIAlbumView.hpp"

namespace {

struct UIAlbumViewTest : ServicesFixture {
  // `count` pictures, one a minute from 08:00, plus whatever else the test drops in the folder.
  void SavePictures(int count) {
    std::vector<std::uint8_t> rgba(54 * 96 * 4, 200);
    const auto png = engine::EncodePng(rgba, 54, 96);
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(engine::Album::Save(png, {2024, 3, 7, 8 + i / 60, i % 60, 0}, {{"Description", "Hey!!"}}).Ok());
    }
  }
  UIAlbumView& View() { return *UIAlbumView::Instance.Get(); }
  void OpenFromTheMenu() {
    Start();
    TapButton(AlbumLayout::kAlbumButton);
    ASSERT_TRUE(View().IsOpen());
  }
  // The picture in the first cell of the grid, by name.
  std::string FirstShown() {
    const int index = View().PictureInCell(0);
    return index < 0 ? "" : View().Pictures()[static_cast<size_t>(index)].name;
  }
  int CellsWithThumbnails() {
    int n = 0;
    for (const auto& cell : View().cells) {
      if (cell.rect->gameObject().ActiveSelf() && cell.thumb->sprite) ++n;
    }
    return n;
  }
  engine::Canvas& Pages() { return *UI::Instance->UICanvas.Get(); }
};

TEST_F(UIAlbumViewTest, AnEmptyAlbumSaysHowToFillIt) {
  OpenFromTheMenu();
  EXPECT_TRUE(View().emptyNote->ActiveSelf());
  EXPECT_EQ(View().countText->text, "0 pictures");
  for (const auto& cell : View().cells) EXPECT_FALSE(cell.rect->gameObject().ActiveSelf());
}

TEST_F(UIAlbumViewTest, ShowsThePicturesNewestFirstAndMakesEachThumbnailOnce) {
  SavePictures(30);
  // Not pictures: a note and a file that only pretends.
  { std::ofstream(engine::Album::Directory() / "notes.txt") << "x"; }
  { std::ofstream(engine::Album::Directory() / "fake.png") << "not a picture"; }
  OpenFromTheMenu();
  EXPECT_FALSE(View().emptyNote->ActiveSelf());
  EXPECT_EQ(View().countText->text, "30 pictures");
  EXPECT_EQ(FirstShown(), "nail_salon_20240307_082900");
  EXPECT_EQ(View().cells[0].caption->text, "7 Mar 2024, 08:29");
  // Made one at a time, the cells in sight first: when they all show theirs, at most the next
  // one is being made.
  const auto thumbs = engine::Album::Directory() / engine::Album::kThumbFolder;
  EXPECT_EQ(CellsWithThumbnails(), 0);
  ASSERT_TRUE(FramesUntil([&] { return CellsWithThumbnails() == static_cast<int>(View().cells.size()); }));
  const auto made = [&] {
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(thumbs)) n += entry.path().extension() == ".png" ? 1 : 0;
    return n;
  };
  EXPECT_LE(made(), View().cells.size() + 1);
  ASSERT_TRUE(FramesUntil([&] { return made() == 30; })) << "the rest follow, out of sight";
  const auto madeAt = std::filesystem::last_write_time(thumbs / "nail_salon_20240307_082900.png");

  // Opened again: the kept thumbnails show at once and none is made again.
  engine->input().PushKey(engine::Key::Back);
  Frame();
  ASSERT_FALSE(View().IsOpen());
  TapButton(AlbumLayout::kAlbumButton);
  EXPECT_EQ(CellsWithThumbnails(), static_cast<int>(View().cells.size()));
  Seconds(0.5);
  EXPECT_EQ(std::filesystem::last_write_time(thumbs / "nail_salon_20240307_082900.png"), madeAt);
}

TEST_F(UIAlbumViewTest, ScrollingBringsTheOlderPicturesIntoTheSameCells) {
  SavePictures(45);
  OpenFromTheMenu();
  const glm::vec2 at = View().viewport->ScreenPosition() - glm::vec2(0.0f, 300.0f);
  // Long drags upwards: the grid follows the finger and stops at its last row.
  for (int gesture = 0; gesture < 7; ++gesture) {
    engine->input().PushPointerDown(at);
    Frame();
    for (int i = 1; i <= 20; ++i) {
      engine->input().PushPointerMove(at + glm::vec2(0.0f, 30.0f * static_cast<float>(i)));
      Frame();
    }
    engine->input().PushPointerUp(at + glm::vec2(0.0f, 600.0f));
    Frame();
  }
  Frame();
  int oldest = -1;
  for (size_t i = 0; i < View().cells.size(); ++i) oldest = std::max(oldest, View().PictureInCell(i));
  EXPECT_EQ(oldest, 44) << "the last picture is in sight";
  EXPECT_GT(View().PictureInCell(0), 0) << "the first cells moved on to later rows";
  const float most = View().content->sizeDelta.y - View().viewport->Size().y;
  EXPECT_FLOAT_EQ(View().content->anchoredPosition.y, most);
  EXPECT_FALSE(View().IsPictureOpen()) << "a drag is no tap";
}

TEST_F(UIAlbumViewTest, ATapOpensAPictureFullSizeAndTheBackKeyStepsBack) {
  SavePictures(3);
  OpenFromTheMenu();
  EXPECT_FALSE(Pages().Enabled()) << "the pages under the window are not drawn";
  Tap(View().cells[1].rect->ScreenPosition());
  ASSERT_TRUE(View().IsPictureOpen());
  EXPECT_EQ(View().OpenPictureIndex(), 1);
  EXPECT_EQ(View().fullPicture->sprite.file, View().Pictures()[1].file.string());
  EXPECT_EQ(View().fullCaption->text, "7 Mar 2024, 08:01\nHey!!");
  engine->input().PushKey(engine::Key::Back);
  Frame();
  EXPECT_FALSE(View().IsPictureOpen());
  EXPECT_TRUE(View().IsOpen());
  engine->input().PushKey(engine::Key::Back);
  Frame();
  EXPECT_FALSE(View().IsOpen());
  EXPECT_TRUE(Pages().Enabled());
  EXPECT_EQ(CurrentPage(), PageLayout::kMenu) << "the menu is still there, no exit question";
  EXPECT_FALSE(Box().IsOpen());
}

}  // namespace
