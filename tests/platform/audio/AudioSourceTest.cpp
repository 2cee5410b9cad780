#include <future>
#include <memory>
#include <string>
#include <thread>
#include <chrono>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/audio/SilentAudioBackend.hpp"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A clip of exactly `seconds` (whole samples), so the frame a sound ends on is known.
std::shared_ptr<const AudioClip> ClipOf(double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "test";
  clip->samples.assign(static_cast<std::size_t>(seconds * clip->sampleRate), 0.1f);
  return clip;
}

// A headless engine with the silent backend and one sound object.
struct AudioFixture : ::testing::Test {
  Engine engine;
  std::unique_ptr<AudioSystem> audio = AudioSystem::Create(engine, /*headless=*/true);
  GameObject& object = engine.scene().CreateObject("speaker");
  AudioSource& source = object.AddComponent<AudioSource>(ClipOf(0.5));

  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }

  // Runs frames until the source stops; returns how many frames it took (-1 beyond `limit`).
  int FramesUntilStoppedOf(const AudioSource& s, int limit = 600) {
    for (int frame = 1; frame <= limit; ++frame) {
      engine.Frame(kFrame);
      if (!s.IsPlaying()) return frame;
    }
    return -1;
  }
  int FramesUntilStopped() { return FramesUntilStoppedOf(source); }
};

TEST_F(AudioFixture, HeadlessRunsUseTheSilentBackend) {
  EXPECT_TRUE(audio->IsSilent());
  EXPECT_EQ(AudioSystem::Current(), audio.get());
}

// The device opened while the window is made is the one the system plays on: the same as opening
// it in place (a real device where the machine has one), silent when headless, opened in place
// when never started, and handed over once.
TEST(AudioDeviceOpeningTest, TheEarlyDeviceIsTheOneOpenedInPlace) {
  Log::SetQuiet(true);
  bool inPlaceSilent = true;
  {
    Engine engine;
    inPlaceSilent = AudioSystem::Create(engine, /*headless=*/false)->IsSilent();
  }
  struct Case {
    const char* name;
    bool headless, start;
  };
  for (const Case& c : {Case{"headless", true, true}, Case{"started", false, true}, Case{"never started", false, false}}) {
    SCOPED_TRACE(c.name);
    Engine engine;
    AudioDeviceOpening opening(c.headless);
    if (c.start) opening.Start();
    std::unique_ptr<AudioSystem> audio = AudioSystem::Create(engine, opening);
    EXPECT_EQ(audio->IsSilent(), c.headless || inPlaceSilent);
    EXPECT_EQ(AudioSystem::Current(), audio.get());
    EXPECT_EQ(opening.Take(), nullptr) << "a device is handed over once";
  }
  // Never taken: closed when the opening goes, and the device can be opened again after.
  {
    AudioDeviceOpening unused(false);
    unused.Start();
  }
  Engine engine;
  EXPECT_EQ(AudioSystem::Create(engine, false)->IsSilent(), inPlaceSilent);
  Log::SetQuiet(false);
}

struct LengthCase {
  float pitch;
  double timeScale;
  int stopFrame;  // the first 1/60 s frame after Play() at which the 0.5 s clip reports stopped
};

void PrintTo(const LengthCase& c, std::ostream* os) {
  *os << "pitch " << c.pitch << ", time scale " << c.timeScale << ", stops on frame " << c.stopFrame;
}

class AudioLength : public AudioFixture, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(AudioLength, PlaysForItsLengthOverPitchInScaledTimeThenStops) {
  const LengthCase c = GetParam();
  engine.time().timeScale = c.timeScale;
  source.pitch = c.pitch;
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(FramesUntilStopped(), c.stopFrame);
  EXPECT_DOUBLE_EQ(source.PlaybackTime(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioLength,
                         ::testing::Values(LengthCase{1.0f, 1.0, 30}, LengthCase{2.0f, 1.0, 15},
                                           LengthCase{0.5f, 1.0, 60}, LengthCase{1.0f, 0.5, 60}));

// Played from inside a frame (as game code does), the frame it starts in does not count.
class PlaysOnUpdate : public Component {
 public:
  AudioSource* target = nullptr;
  int playOnFrame = 0;

 protected:
  void OnUpdate() override {
    if (engine().time().frameCount == playOnFrame) target->Play();
  }
};

TEST_F(AudioFixture, APlayDuringAFrameCountsFromThatFrame) {
  auto& player = object.AddComponent<PlaysOnUpdate>();
  player.target = &source;
  player.playOnFrame = 3;
  for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
  ASSERT_TRUE(source.IsPlaying());
  EXPECT_EQ(FramesUntilStopped(), 30);
}

TEST_F(AudioFixture, LoopPlaysPastItsLengthAndWraps) {
  source.loop = true;
  source.Play();
  for (int i = 0; i < 40; ++i) engine.Frame(kFrame);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.PlaybackTime(), 40 * kFrame - 0.5, 1e-6);
  // Switching loop off lets the current pass finish: 0.1667 s in, 0.3333 s (20 frames) to go.
  source.loop = false;
  EXPECT_EQ(FramesUntilStopped(), 20);
}

TEST_F(AudioFixture, StopEndsAtOnceAndPlayRestartsFromTheBeginning) {
  source.Play();
  for (int i = 0; i < 20; ++i) engine.Frame(kFrame);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_DOUBLE_EQ(source.PlaybackTime(), 0.0);
  // Play while playing also starts over: the whole clip again.
  for (int i = 0; i < 20; ++i) engine.Frame(kFrame);
  source.Play();
  EXPECT_EQ(FramesUntilStopped(), 30);
}

TEST_F(AudioFixture, SeekingMovesTheEnd) {
  source.Play();
  source.SetPlaybackTime(0.4);
  EXPECT_NEAR(source.PlaybackTime(), 0.4, 1e-9);
  EXPECT_EQ(FramesUntilStopped(), 6);
}

TEST_F(AudioFixture, MutedSoundKeepsItsTime) {
  source.mute = true;
  source.Play();
  EXPECT_EQ(FramesUntilStopped(), 30);
}

TEST_F(AudioFixture, PausedTimeDoesNotCount) {
  source.Play();
  for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
  audio->SetPaused(true);
  for (int i = 0; i < 100; ++i) engine.Frame(kFrame);
  EXPECT_TRUE(source.IsPlaying());
  audio->SetPaused(false);
  EXPECT_EQ(FramesUntilStopped(), 20);
}

TEST_F(AudioFixture, DeactivatingStopsAndPlayOnEnableStartsAgain) {
  source.Play();
  object.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  // Inactive: Play is refused.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  object.SetActive(true);
  EXPECT_FALSE(source.IsPlaying()) << "playOnEnable is off by default";
  object.SetActive(false);
  source.playOnEnable = true;
  object.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioFixture, NothingToPlayIsRefusedQuietly) {
  source.clip = nullptr;
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.SetClip("no such sound");
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, LibraryClipsAreBuiltAtTheFirstPlay) {
  source.SetClip("click");
  EXPECT_EQ(source.clip, nullptr);
  source.Play();
  ASSERT_NE(source.clip, nullptr);
  EXPECT_EQ(source.clip->name, "click");
  EXPECT_TRUE(source.IsPlaying());
}

// A slow clip (music) is built on the library's worker: Play() never waits for it, the source
// counts as playing meanwhile, and the sound starts at the end of the frame that finds it built.
struct SlowClip : AudioFixture {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  bool releasedOnce = false;
  std::string name;

  void Release() {
    if (!releasedOnce) release.set_value();
    releasedOnce = true;
  }
  void SetUp() override {
    AudioFixture::SetUp();
    // A name of its own each time: the library keeps what it built for the whole process.
    static int made = 0;
    name = "slow test tone " + std::to_string(++made);
    ClipLibrary::Shared().Register(
        name, [f = released] { f.wait(); return *ClipOf(0.5); }, ClipLibrary::Cost::Slow);
    source.SetClip(name);
  }
  void TearDown() override {
    Release();
    // The worker must be done with this test's recipe before the next test starts.
    WaitUntilBuilt();
    AudioFixture::TearDown();
  }
  // Waits, running no frame, until the worker has built the clip.
  bool WaitUntilBuilt() {
    for (int i = 0; i < 2000; ++i) {
      if (ClipLibrary::Shared().IsBuilt(name)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
};

TEST_F(SlowClip, PlayReturnsAtOnceAndTheSoundStartsOnceBuilt) {
  source.Play();
  EXPECT_TRUE(source.IsPlaying()) << "asked to play, it is playing as far as the game is concerned";
  for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
  EXPECT_EQ(source.clip, nullptr);
  EXPECT_DOUBLE_EQ(source.PlaybackTime(), 0.0) << "nothing is heard before the clip exists";
  Release();
  ASSERT_TRUE(WaitUntilBuilt());
  engine.Frame(kFrame);  // the frame whose end starts the voice
  ASSERT_NE(source.clip, nullptr);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(FramesUntilStopped(), 30) << "then it plays its whole length, from the next frame on";
}

TEST_F(SlowClip, StoppedOrDisabledBeforeItIsBuiltItNeverStarts) {
  source.Play();
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
  Release();
  ASSERT_TRUE(WaitUntilBuilt());
  for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_DOUBLE_EQ(source.PlaybackTime(), 0.0);
}

TEST_F(AudioFixture, TweensDriveVolumeAndPitch) {
  source.Play();
  source.VolumeTo(0.0f, 0.25f);
  source.PitchTo(2.0f, 0.0f);
  engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(source.pitch, 2.0f);
  for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
  EXPECT_GT(source.volume, 0.0f);
  EXPECT_LT(source.volume, 1.0f);
  // The pitch applies from the frame it landed in: 0.5 s of clip lasts 15 frames at pitch 2.
  for (int i = 0; i < 8; ++i) engine.Frame(kFrame);
  EXPECT_TRUE(source.IsPlaying());
  engine.Frame(kFrame);
  EXPECT_FALSE(source.IsPlaying());
  for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(source.volume, 0.0f);
}

TEST_F(AudioFixture, SourcesSurviveTheirSystem) {
  source.Play();
  audio.reset();
  EXPECT_EQ(AudioSystem::Current(), nullptr);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  engine.Frame(kFrame);
  EXPECT_FALSE(source.IsPlaying());
  // A new system gives the source a voice of its own.
  audio = AudioSystem::Create(engine, true);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioFixture, DestroyedSourceLeavesTheSystem) {
  source.loop = true;
  source.Play();
  engine.scene().Destroy(object);
  for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
  GameObject& other = engine.scene().CreateObject("other");
  auto& next = other.AddComponent<AudioSource>(ClipOf(0.1));
  next.Play();
  EXPECT_EQ(FramesUntilStoppedOf(next), 6);
}

TEST_F(AudioFixture, MasterVolumeIsClamped) {
  audio->SetMasterVolume(1.7f);
  EXPECT_FLOAT_EQ(audio->MasterVolume(), 1.0f);
  audio->SetMasterVolume(0.25f);
  EXPECT_FLOAT_EQ(static_cast<SilentAudioBackend&>(audio->backend()).MasterGain(), 0.25f);
}

}  // namespace
