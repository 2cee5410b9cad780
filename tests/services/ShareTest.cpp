// The share from the result page: the finished screen goes into the album with the fixed message,
// the player is told where, two shares never overwrite each other, a write that fails says why
// and loses nothing, and the storage permission's answers lead where they should.
#include <fstream>

#include "layout/AlbumLayout.hpp"
#include "layout/PageLayout.hpp"
#include "platform/DeviceServices.hpp"
#include "platform/EventLog.hpp"
#include "services/NativeActivity.hpp"
#include "services/ServicesFixture.hpp"
#include "services/SocialService.hpp"
#include "services/UIBanner.hpp"

namespace {

using engine::JavaClass;

struct ShareTest : ServicesFixture {
  void PressShare() { TapButton(AlbumLayout::kShareButton); }
  bool BannerSays(const std::string& title) { return UIBanner::Instance->ShownTitle() == title; }
};

TEST_F(ShareTest, TheResultsShareSavesTheScreenWithTheFixedMessageAndSaysWhere) {
  StartOnTheResult();
  const int level = engine->store().GetInt(CONSTANT::GAME_LEVEL);
  PressShare();
  WaitForShare(1);
  const auto album = Album();
  ASSERT_EQ(album.size(), 1u);
  EXPECT_EQ(album[0].name, "nail_salon_20240307_090512");
  EXPECT_EQ(album[0].width, 540);
  EXPECT_EQ(album[0].height, 960);
  const auto texts = engine::Album::Texts(album[0]);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].second, "#TamsorinGame");
  EXPECT_EQ(texts[1].second, "Hey!! Download this awesome game now!! #TamsorinGame");
  // The screen as it was read back, opaque.
  std::ifstream in(album[0].file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  std::string error;
  ASSERT_TRUE(engine::DecodePng(bytes, rgba, w, h, error)) << error;
  EXPECT_EQ(rgba[4 * 7], 7);
  EXPECT_EQ(rgba[4 * 7 + 3], 255);

  // The picture is on the disk a moment before its worker is done: the banner comes on the
  // frame after that.
  EXPECT_TRUE(FramesUntil([&] { return BannerSays("SAVED TO YOUR ALBUM"); }));
  EXPECT_EQ(UIBanner::Instance->detail->text, "album/nail_salon_20240307_090512.png");
  // The press is reported first.
  bool reported = false;
  for (const auto& e : engine::EventLog::Events()) reported |= e["event"] == "share_button_clicked";
  EXPECT_TRUE(reported);
  EXPECT_EQ(engine->store().GetInt(CONSTANT::GAME_LEVEL), level) << "sharing changes no progress";
  EXPECT_EQ(JavaClass::LiveHandles(), 0) << "every handle on the plugin was released";
}

TEST_F(ShareTest, TwoSharesInTheSameSecondKeepBothPictures) {
  StartOnTheResult();
  PressShare();
  WaitForShare(1);
  PressShare();
  WaitForShare(2);
  auto album = Album();
  ASSERT_EQ(album.size(), 2u);
  EXPECT_EQ(album[0].name, "nail_salon_20240307_090512_2");
  EXPECT_EQ(album[1].name, "nail_salon_20240307_090512");
  // Two asked for in one frame: both get the picture of that frame.
  SocialService::Instance->Share(false);
  SocialService::Instance->Share(false);
  ASSERT_TRUE(FramesUntil([&] { return Album().size() == 4; }));
  Seconds(0.5);
  EXPECT_FALSE(Box().IsOpen());
  album = Album();
  EXPECT_EQ(album[0].name, "nail_salon_20240307_090512_4");
}

TEST_F(ShareTest, AnAlbumThatCannotBeWrittenGivesAClearMessageAndLosesNothing) {
  { std::ofstream(data.path() / "album") << "a file where the album folder should be"; }
  StartOnTheResult();
  PressShare();
  WaitForShare(1);
  Seconds(0.5);
  ASSERT_TRUE(Box().IsOpen());
  EXPECT_NE(BoxText().find("Your picture was not saved"), std::string::npos) << BoxText();
  EXPECT_EQ(BoxButton(false), "OK");
  EXPECT_FALSE(UIBanner::Instance->IsShowing());
  std::ifstream in(data.path() / "album");
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "a file where the album folder should be");
  // The game goes on: OK closes the message, the result's next client still works.
  TapButton("Cancel");
  Seconds(0.6);
  EXPECT_FALSE(Box().IsOpen());
  EXPECT_EQ(CurrentPage(), PageLayout::kFinalResult);
}

TEST_F(ShareTest, WithoutAPictureOfTheScreenNothingIsSavedAndThePlayerIsTold) {
  renderer = nullptr;  // the headless renderer reads nothing back
  StartOnTheResult();
  PressShare();
  Seconds(0.5);
  EXPECT_TRUE(Album().empty());
  ASSERT_TRUE(Box().IsOpen());
  EXPECT_EQ(BoxText(), "The screen could not be captured, so no picture was saved.");
}

TEST_F(ShareTest, ThePermissionsAnswersLeadToTheShareOrToTheQuestion) {
  struct Case {
    const char* what;
    JavaClass::PermissionAnswer answer;
    // Pressed on the question, if it is asked: "ACCEPT" (submit) or "SHARE ANYWAY" (cancel).
    bool asked;
    bool accept;
  };
  const Case cases[] = {
      {"granted", JavaClass::PermissionAnswer::Granted, false, false},
      {"denied once, then accepted", JavaClass::PermissionAnswer::DeniedOnce, true, true},
      {"denied once, shared anyway", JavaClass::PermissionAnswer::DeniedOnce, true, false},
      {"denied for ever", JavaClass::PermissionAnswer::DeniedForever, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProcessState();
    std::filesystem::remove_all(data.path() / "album");
    JavaClass::SetPermissionAnswer(c.answer);
    StartOnTheResult();
    PressShare();
    if (c.answer != JavaClass::PermissionAnswer::Granted) {
      EXPECT_TRUE(Album().empty()) << "waits for the answer";
    }
    Seconds(0.5);
    if (c.asked) {
      ASSERT_TRUE(Box().IsOpen());
      EXPECT_EQ(BoxText(), SocialService::kPermissionQuestion);
      EXPECT_EQ(BoxButton(true), "ACCEPT");
      EXPECT_EQ(BoxButton(false), "SHARE ANYWAY");
      EXPECT_TRUE(Album().empty());
      TapButton(c.accept ? "Submit" : "Cancel");
      Seconds(0.6);
    }
    ASSERT_TRUE(FramesUntil([&] { return Album().size() == 1; }));
    EXPECT_FALSE(Box().IsOpen());
    Quit();
  }
}

TEST_F(ShareTest, TheBridgeNamesPermissionsAndAReloadsCopyGivesWayToTheFirst) {
  EXPECT_EQ(NativeActivity::GetPermissionString(AndroidPermission::WRITE_EXTERNAL_STORAGE),
            "android.permission.WRITE_EXTERNAL_STORAGE");
  EXPECT_EQ(NativeActivity::GetPermissionString(AndroidPermission::ACCESS_COARSE_LOCATION),
            "android.permission.ACCESS_COARSE_LOCATION");
  EXPECT_EQ(static_cast<int>(AndroidPermission::CAMERA), 5);
  Start();
  NativeActivity* first = NativeActivity::Instance.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name, "NativeActivity");
  engine->LoadSceneNow(GameScene::kIndex);
  Frame();
  EXPECT_EQ(NativeActivity::Instance.Get(), first);
  EXPECT_EQ(engine->scene().FindComponents<NativeActivity>().size(), 1u);
  // The first one still passes the plugin's answers on.
  std::string granted;
  const int token = NativeActivity::OnPermissionGranted.Subscribe([&](const std::string& p) { granted = p; });
  NativeActivity::RequestPremission(AndroidPermission::CAMERA);
  EXPECT_EQ(granted, "") << "answers come on a later frame";
  Frame();
  EXPECT_EQ(granted, "android.permission.CAMERA");
  NativeActivity::OnPermissionGranted.Unsubscribe(token);
}

}  // namespace
