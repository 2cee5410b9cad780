// The album folder: names the game makes, pictures never overwritten, writes that fail cleanly,
// the listing newest first, thumbnails made once. And the codecs the share goes through.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Album.hpp"
#include "platform/DeviceServices.hpp"
#include "platform/Log.hpp"
#include "support/TempDir.hpp"

using namespace engine;

namespace {

// Builds an opaque picture whose red grows with x and green with y, so a swapped, shifted or
// mirrored pixel shows up in a comparison. In a picture 12 wide, x = 1 gives 1 * 255 / 11 = 23 and
// x = 11 gives 255. The std::max keeps a width or height of 1 from dividing by zero.
std::vector<std::uint8_t> Gradient(int w, int h) {
  std::vector<std::uint8_t> rgba(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
      p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, w - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, h - 1));
      p[2] = 128;
      p[3] = 255;
    }
  }
  return rgba;
}

// Other tests rely on the default size: one compares the decoded pixels with Gradient(12, 20),
// another expects the listing to report 12 by 20.
std::vector<std::uint8_t> SmallPng(int w = 12, int h = 20) { return EncodePng(Gradient(w, h), w, h); }

// The date is fixed, so each saved name starts with nail_salon_20240307_ and only the time of day
// tells the pictures apart.
LocalDateTime At(int hour, int minute, int second) { return {2024, 3, 7, hour, minute, second}; }

// Album is reached through static calls, so its data directory is state shared by the whole
// process. The fixture points it at a temporary directory before each test and clears it
// afterwards.
struct AlbumTest : ::testing::Test {
  TempDir data{"album"};
  void SetUp() override {
    Log::SetQuiet(true);
    Album::SetDataDirectory(data.path());
  }
  void TearDown() override {
    // Without this the next test in the process would still see this test's directory.
    Album::SetDataDirectory({});
    Log::SetQuiet(false);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& p : Album::List()) names.push_back(p.name);
    return names;
  }
  // Counts what is really on disk, while Names() shows only what the listing accepts. A folder
  // that does not exist sets ec and gives 0 instead of throwing, and subfolders such as the
  // thumbnails are not counted.
  size_t FilesInAlbum() {
    size_t n = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(Album::Directory(), ec); !ec && it != std::filesystem::directory_iterator(); ++it) {
      if (it->is_regular_file()) ++n;
    }
    return n;
  }
};

TEST(DeviceBase64, DecodesWhatItEncodesAndRefusesAnythingElse) {
  // The first three bytes encode to "++++", which exercises a character outside letters and
  // digits. Seven bytes leave one over after two groups of three, so the text also ends in "=="
  // padding.
  const std::vector<std::uint8_t> bytes = {0xFB, 0xEF, 0xBE, 0x00, 0x10, 0x83, 0x41};
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(Base64Decode(Base64Encode(bytes), back));
  EXPECT_EQ(back, bytes);
  ASSERT_TRUE(Base64Decode("Zm9vYmE=", back));
  EXPECT_EQ(std::string(back.begin(), back.end()), "fooba");
  // In order: a length that is not a multiple of four, a character outside the alphabet, padding
  // before the end, too much padding, a letter after padding, and a trailing line break.
  for (const char* bad : {"Zm9", "Zm9v!A==", "Zg==Zm9v", "Z===", "Zm=v", "Zm9v\n"}) {
    EXPECT_FALSE(Base64Decode(bad, back)) << bad;
    // The first bad text is decoded over the "fooba" from above, so this also shows that a failed
    // decode clears the old output.
    EXPECT_TRUE(back.empty()) << bad;
  }
}

TEST(DevicePng, TextChunksTravelWithThePictureAndItStillDecodes) {
  const std::vector<std::uint8_t> png = SmallPng();
  const std::vector<std::uint8_t> tagged = AddPngText(png, {{"Title", "#TamsorinGame"}, {"Description", "Hey!! Download"}});
  ASSERT_FALSE(tagged.empty());
  const auto texts = ReadPngText(tagged);
  // The entries come back in the order they were given, which the index checks below depend on.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], (std::pair<std::string, std::string>{"Title", "#TamsorinGame"}));
  EXPECT_EQ(texts[1].second, "Hey!! Download");
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  std::string error;
  ASSERT_TRUE(DecodePng(tagged, rgba, w, h, error)) << error;
  EXPECT_EQ(rgba, Gradient(12, 20));
  // Input that is not a PNG gives an empty result, not the same bytes handed back untagged.
  EXPECT_TRUE(AddPngText(std::vector<std::uint8_t>{1, 2, 3}, {{"Title", "x"}}).empty());
  EXPECT_FALSE(DecodePng(std::vector<std::uint8_t>(40, 7), rgba, w, h, error));
}

TEST(DevicePng, ShrinkingAveragesTheAreaEachPixelCovers) {
  // Two columns of black and white become one grey pixel per row pair.
  std::vector<std::uint8_t> rgba = {0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255};
  const auto small = ShrinkRgba(rgba, 2, 2, 1, 1);
  ASSERT_EQ(small.size(), 4u);
  // The red values are 0, 255, 0 and 255, so the mean is 127.5 and has to round up. Cutting off
  // the fraction would give 127.
  EXPECT_EQ(small[0], 128);
  EXPECT_EQ(small[3], 255);
  EXPECT_EQ(ShrinkRgba(rgba, 2, 2, 5, 5).size(), rgba.size()) << "never enlarged";
}

TEST_F(AlbumTest, NamesComeFromTheClockAndTwoSharesInOneSecondKeepBothPictures) {
  const auto png = SmallPng();
  // All three saves get the same second, so only the count at the end can keep the names apart.
  // The first name carries no count and the next ones start at 2.
  const Album::SaveResult first = Album::Save(png, At(9, 5, 12));
  const Album::SaveResult second = Album::Save(png, At(9, 5, 12));
  const Album::SaveResult third = Album::Save(png, At(9, 5, 12));
  ASSERT_TRUE(first.Ok()) << first.error;
  ASSERT_TRUE(second.Ok()) << second.error;
  ASSERT_TRUE(third.Ok()) << third.error;
  EXPECT_EQ(first.file, data.path() / "album" / "nail_salon_20240307_090512.png");
  EXPECT_EQ(second.file.filename(), "nail_salon_20240307_090512_2.png");
  EXPECT_EQ(third.file.filename(), "nail_salon_20240307_090512_3.png");
  EXPECT_EQ(FilesInAlbum(), 3u);
}

TEST_F(AlbumTest, AnExistingFileIsNeverWrittenOver) {
  // No save has run yet, so the folder must be made by hand before a file can be placed in it.
  std::filesystem::create_directories(Album::Directory());
  const auto taken = Album::Directory() / "nail_salon_20240307_090512.png";
  { std::ofstream(taken) << "the player's own"; }
  const Album::SaveResult saved = Album::Save(SmallPng(), At(9, 5, 12));
  ASSERT_TRUE(saved.Ok());
  EXPECT_EQ(saved.file.filename(), "nail_salon_20240307_090512_2.png");
  std::ifstream in(taken);
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "the player's own");
}

TEST_F(AlbumTest, AnAlbumThatIsNotAFolderOrNoDataDirectoryGivesAClearMessage) {
  { std::ofstream(data.path() / "album") << "not a folder"; }
  // A plain file already holds the name "album", so the folder cannot be created. The error must
  // say both what happened to the picture and why.
  const Album::SaveResult saved = Album::Save(SmallPng(), At(9, 5, 12));
  EXPECT_FALSE(saved.Ok());
  EXPECT_NE(saved.error.find("Your picture was not saved"), std::string::npos) << saved.error;
  EXPECT_NE(saved.error.find("is not a folder"), std::string::npos) << saved.error;
  EXPECT_TRUE(saved.file.empty());

  // An empty path means that no data directory is set, which is reported differently from a folder
  // that cannot be used.
  Album::SetDataDirectory({});
  const Album::SaveResult nowhere = Album::Save(SmallPng(), At(9, 5, 12));
  EXPECT_NE(nowhere.error.find("no folder for the album"), std::string::npos) << nowhere.error;
}

TEST_F(AlbumTest, AFullDiskLeavesNoHalfPictureAndKeepsTheOldOnes) {
  const auto png = SmallPng(64, 64);
  ASSERT_TRUE(Album::Save(png, At(9, 0, 0)).Ok());
  // Files may not grow past a few bytes: every write of the picture runs out of room.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going past the file size limit raises SIGXFSZ, which by default ends the process. Ignored, it
  // lets the write fail with an error that Save can report.
  void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit tight = old;
  // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be put
  // back without special rights.
  tight.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  const Album::SaveResult saved = Album::Save(png, At(9, 0, 1));
  // The limit holds for the whole process, so it is lifted before any check can fail and leave the
  // test early.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved.Ok());
  EXPECT_NE(saved.error.find("not enough free space"), std::string::npos) << saved.error;
  EXPECT_FALSE(std::filesystem::exists(Album::Directory() / "nail_salon_20240307_090001.png"));
  EXPECT_EQ(Names(), std::vector<std::string>{"nail_salon_20240307_090000"});
}

TEST_F(AlbumTest, ListingIsNewestFirstAndLeavesOutWhatIsNotAPicture) {
  EXPECT_TRUE(Album::List().empty()) << "no album folder yet";
  const auto png = SmallPng();
  // Twelve in one second (the counts sort as numbers, not as text), one later, one earlier.
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(Album::Save(png, At(10, 0, 0)).Ok());
  ASSERT_TRUE(Album::Save(png, At(11, 0, 0)).Ok());
  ASSERT_TRUE(Album::Save(png, At(9, 0, 0)).Ok());
  { std::ofstream(Album::Directory() / "notes.txt") << "hello"; }
  { std::ofstream(Album::Directory() / "broken.png") << "not a png at all, just text"; }
  // A folder whose name ends in .png must be left out as well, so the extension alone does not
  // make a picture.
  std::filesystem::create_directories(Album::Directory() / "folder.png");
  const std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 14u);
  EXPECT_EQ(names.front(), "nail_salon_20240307_110000");
  // Index 0 is the picture from 11:00, indices 1 to 12 are the twelve from 10:00:00 with the
  // highest count first, and 13 is the one from 9:00. Sorted as text, _9 would come before _12
  // here.
  EXPECT_EQ(names[1], "nail_salon_20240307_100000_12");
  EXPECT_EQ(names[3], "nail_salon_20240307_100000_10");
  EXPECT_EQ(names[4], "nail_salon_20240307_100000_9");
  EXPECT_EQ(names[12], "nail_salon_20240307_100000");
  EXPECT_EQ(names.back(), "nail_salon_20240307_090000");
  EXPECT_EQ(Album::List().front().width, 12);
  EXPECT_EQ(Album::List().front().height, 20);
}

TEST_F(AlbumTest, AThumbnailIsMadeOnceAndKept) {
  ASSERT_TRUE(Album::Save(SmallPng(480, 854), At(9, 0, 0)).Ok());
  const Album::Picture picture = Album::List().front();
  // Thumbnail only looks up a finished thumbnail. Making one is left to MakeThumbnail.
  EXPECT_FALSE(Album::Thumbnail(picture));
  std::string error;
  ASSERT_TRUE(Album::MakeThumbnail(picture, error)) << error;
  const auto thumb = Album::Thumbnail(picture);
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->parent_path().filename(), "thumbs");
  std::ifstream in(*thumb, std::ios::binary);
  // A PNG's width and height end at byte 24: 8 bytes of signature, 8 of chunk length and type,
  // then 4 for each size.
  std::vector<std::uint8_t> head(24);
  in.read(reinterpret_cast<char*>(head.data()), 24);
  int w = 0, h = 0;
  ASSERT_TRUE(PngHeaderSize(head, w, h));
  EXPECT_EQ(w, Album::kThumbWidth);
  // This is half of 854, so the proportions hold only while kThumbWidth is half of 480.
  EXPECT_EQ(h, 427);
  const auto made = std::filesystem::last_write_time(*thumb);
  // Setting the time back an hour makes a rewrite visible even where file times are coarse or both
  // calls fall in the same instant.
  std::filesystem::last_write_time(*thumb, made - std::chrono::hours(1));
  ASSERT_TRUE(Album::MakeThumbnail(picture, error));
  EXPECT_EQ(std::filesystem::last_write_time(*thumb), made - std::chrono::hours(1)) << "kept, not made again";
  EXPECT_EQ(Names().size(), 1u) << "thumbnails are not pictures of the album";
}

TEST_F(AlbumTest, APictureThatCannotBeReadGetsNoThumbnail) {
  std::filesystem::create_directories(Album::Directory());
  // A PNG header over garbage: listed (it starts like a picture) but it cannot be shown.
  std::vector<std::uint8_t> png = SmallPng();
  // The signature and the size chunk take 33 bytes, so a cut at 40 keeps the size readable but
  // loses the pixels. The listing accepts that, while the thumbnail needs a full decode.
  png.resize(40);
  { std::ofstream(Album::Directory() / "nail_salon_20240307_090000.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), 40); }
  const auto pictures = Album::List();
  ASSERT_EQ(pictures.size(), 1u);
  std::string error;
  EXPECT_FALSE(Album::MakeThumbnail(pictures[0], error));
  EXPECT_NE(error.find("cannot be shown"), std::string::npos) << error;
  EXPECT_FALSE(Album::Thumbnail(pictures[0]));
}

}  // namespace
