/*
 * Checks the device helpers: Base64 text, PNG encoding, opening web addresses and quitting.
 * Encoder results are compared with known text or, for PNG, decoded again by SDL_image and
 * compared with the input pixels. The address tests swap the current opener for one that only
 * records, so no browser starts, and put the old one back afterwards.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "platform/DeviceServices.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"

using namespace engine;

namespace {

TEST(DeviceBase64, EncodesTheStandardVectors) {
  // The test vectors of the Base64 standard.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(Base64Encode(std::string_view(input)), expected) << input;
}

TEST(DeviceBase64, UsesTheWholeAlphabetOnBinaryBytes) {
  // The first three bytes split into four 6-bit groups of 62, which is '+'; the next three split
  // into 0, 1, 2 and 3, which is "ABCD".
  const std::vector<std::uint8_t> bytes = {0xFB, 0xEF, 0xBE, 0x00, 0x10, 0x83};
  EXPECT_EQ(Base64Encode(bytes), "++++ABCD");
  // The lone last byte leaves the groups 63 and 48, so "/w" and two padding signs follow the first
  // four slashes.
  const std::vector<std::uint8_t> high = {0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Base64Encode(high), "/////w==");
}

TEST(DevicePng, RoundTripKeepsEveryPixel) {
  const int w = 5, h = 3;  // odd width: rows are not padded
  std::vector<std::uint8_t> rgba(w * h * 4);
  // 37 is odd, so these 60 bytes all differ and a swapped channel or row shows up.
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 37 + 11);
  const std::vector<std::uint8_t> png = EncodePng(rgba, w, h);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(png[2], 'N');
  EXPECT_EQ(png[3], 'G');

  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loader picks its own pixel format; RGBA32 is R, G, B, A in memory on either byte order,
  // like the input.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(converted, nullptr);
  ASSERT_EQ(converted->w, w);
  ASSERT_EQ(converted->h, h);
  std::vector<std::uint8_t> decoded;
  for (int y = 0; y < h; ++y) {
    // SDL may pad rows, so step by pitch but copy only w * 4 bytes.
    const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch;
    decoded.insert(decoded.end(), row, row + w * 4);
  }
  SDL_FreeSurface(converted);
  EXPECT_EQ(decoded, rgba);
}

TEST(DevicePng, MismatchedSizesGiveNothing) {
  Log::SetQuiet(true);
  const std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
  EXPECT_TRUE(EncodePng(rgba, 4, 3).empty());
  EXPECT_TRUE(EncodePng(rgba, 0, 16).empty());
  // -4 * -4 * 4 is 64, the real byte count, so comparing sizes alone would accept this.
  EXPECT_TRUE(EncodePng(rgba, -4, -4).empty());
  EXPECT_FALSE(EncodePng(rgba, 4, 4).empty());
  Log::SetQuiet(false);
}

// Records what would have reached the browser.
struct DeviceUrl : ::testing::Test {
  std::vector<std::string> opened;
  bool openerSucceeds = true;
  UrlOpener previous;
  void SetUp() override {
    Log::SetQuiet(true);
    // The opener captures this fixture, so TearDown has to replace it before the fixture is gone.
    previous = SetUrlOpener([this](const std::string& address) {
      opened.push_back(address);
      return openerSucceeds;
    });
  }
  void TearDown() override {
    SetUrlOpener(previous);
    Log::SetQuiet(false);
  }
};

struct UrlCase {
  std::string address;
  bool accepted;
};

TEST_F(DeviceUrl, OnlyHttpAndHttpsAddressesReachTheBrowser) {
  // The entry with length 22 is 20 visible characters, a NUL and an 'x'; without the length it
  // would end at the NUL and look acceptable.
  const UrlCase cases[] = {
      {"https://example.com/salon", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/Page?x=1#top", true},
      {"HtTp://example.com:8080/", true},
      {"https://example.com?q=a%20b", true},
      {"", false},
      {"example.com", false},
      {"javascript:alert(1)", false},
      {"JAVASCRIPT://example.com/%0Aalert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.com", false},
      {"market://details?id=x", false},
      {"https://", false},
      {"http:///path", false},
      {"https:example.com", false},
      {" https://example.com", false},
      {"https://exa mple.com", false},
      {"https://example.com/\n", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://example.com/\x7f", false},
      {"https://example.com\tnext", false},
  };
  for (const UrlCase& c : cases) {
    opened.clear();
    EXPECT_EQ(OpenUrl(c.address), c.accepted) << c.address;
    EXPECT_EQ(IsOpenableUrl(c.address), c.accepted) << c.address;
    if (c.accepted) {
      ASSERT_EQ(opened.size(), 1u) << c.address;
      EXPECT_EQ(opened.front(), c.address);
    } else {
      EXPECT_TRUE(opened.empty()) << c.address;
    }
  }
}

TEST_F(DeviceUrl, AFailingOpenerReportsFalse) {
  openerSucceeds = false;
  EXPECT_FALSE(OpenUrl("https://example.com"));
  // The address was still handed over once; the false is the opener's own result.
  EXPECT_EQ(opened.size(), 1u);
}

TEST(DeviceQuit, EndsTheLoopOfTheRunningEngine) {
  Engine engine;
  EXPECT_FALSE(engine.QuitRequested());
  Quit();
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
