/*
 * Plays a generated tone through the OpenAL backend into memory and judges playback by the peak
 * level of the rendered samples and by the source's own state. Render is the clock: a sound
 * advances only by the seconds asked for, so the tests can add up exactly how much of the 0.2 s
 * clip is used. Changes to a playing source's fields need an engine frame before the next render,
 * while calls on the audio system are expected to work without one.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/OpenALAudioBackend.hpp"

using namespace engine;

namespace {

constexpr int kRate = 44100;

// A steady 441 Hz tone of `seconds`, at level 0.5.
std::shared_ptr<const AudioClip> Tone(double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  clip->samples.resize(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < clip->samples.size(); ++i) {
    clip->samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * 3.14159265358979 * 441.0 * i / kRate));
  }
  return clip;
}

float PeakOf(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// The real mixer, playing into memory: time passes only as samples are rendered.
struct AudioOpenALLoopback : ::testing::Test {
  Engine engine;
  // Borrowed: the audio system owns the backend. It is declared after the engine it points to, so
  // it is destroyed first.
  OpenALAudioBackend* loopback = nullptr;
  std::unique_ptr<AudioSystem> audio;
  GameObject& object = engine.scene().CreateObject("speaker");
  AudioSource& source = object.AddComponent<AudioSource>(Tone(0.2));

  void SetUp() override {
    auto backend = OpenALAudioBackend::OpenLoopback(kRate);
    if (!backend) GTEST_SKIP() << "no loopback device in this OpenAL build";
    // The raw pointer has to be taken before the move empties the unique_ptr. On a skip both stay
    // null, and the test body does not run.
    loopback = backend.get();
    audio = std::make_unique<AudioSystem>(&engine, std::move(backend));
  }
  std::vector<float> Render(double seconds) { return loopback->RenderLoopback(static_cast<int>(seconds * kRate)); }
};

TEST_F(AudioOpenALLoopback, PlaysTheClipThenFallsSilent) {
  EXPECT_FALSE(audio->IsSilent());
  EXPECT_LT(PeakOf(Render(0.05)), 1e-4f) << "nothing plays before Play()";
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_GT(PeakOf(Render(0.1)), 0.2f);
  EXPECT_TRUE(source.IsPlaying());
  // With the 0.1 s above this makes 0.25 s since Play, past the end of the 0.2 s clip.
  Render(0.15);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(PeakOf(Render(0.05)), 1e-4f);
}

TEST_F(AudioOpenALLoopback, VolumeMuteAndMasterScaleTheOutput) {
  // The renders below add up to more than 0.2 s, so without the loop the tone would end and the
  // peaks would say nothing about volume.
  source.loop = true;
  source.Play();
  const float full = PeakOf(Render(0.05));
  source.volume = 0.5f;
  engine.Frame(1.0 / 60.0);  // fields reach the voice at the end of the frame
  Render(0.02);              // let the mixer's gain ramp settle
  EXPECT_NEAR(PeakOf(Render(0.05)), full * 0.5f, full * 0.05f);
  // Master and source volume multiply: 0.5 × 0.5 leaves a quarter of the full peak.
  audio->SetMasterVolume(0.5f);
  Render(0.02);
  EXPECT_NEAR(PeakOf(Render(0.05)), full * 0.25f, full * 0.05f);
  source.mute = true;
  engine.Frame(1.0 / 60.0);
  Render(0.02);
  EXPECT_LT(PeakOf(Render(0.05)), 1e-3f);
  EXPECT_TRUE(source.IsPlaying()) << "muted, not stopped";
}

TEST_F(AudioOpenALLoopback, LoopStopAndPitch) {
  source.loop = true;
  source.Play();
  Render(0.5);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  // At pitch 2 the 0.2 s clip is over after 0.1 s.
  source.loop = false;
  source.pitch = 2.0f;
  source.Play();
  // 0.08 s at pitch 2 uses 0.16 s of the clip; the next 0.04 s brings it to 0.24 s, past the end.
  Render(0.08);
  EXPECT_TRUE(source.IsPlaying());
  Render(0.04);
  EXPECT_FALSE(source.IsPlaying());
}

// The music stop slows a source to pitch 0 before stopping it: it must hold, not fail.
TEST_F(AudioOpenALLoopback, PitchZeroHoldsTheSound) {
  source.Play();
  Render(0.05);
  source.pitch = 0.0f;
  engine.Frame(1.0 / 60.0);
  const double held = source.PlaybackTime();
  // More than twice the clip's length, so a sound that still advanced would be over. Back at pitch
  // 1, the remaining 0.15 s fits into the last 0.2 s render.
  Render(0.5);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.PlaybackTime(), held, 0.01);
  source.pitch = 1.0f;
  engine.Frame(1.0 / 60.0);
  Render(0.2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioOpenALLoopback, PauseHoldsAndResumes) {
  source.Play();
  Render(0.05);
  audio->SetPaused(true);
  EXPECT_LT(PeakOf(Render(0.5)), 1e-3f);
  EXPECT_TRUE(source.IsPlaying());
  audio->SetPaused(false);
  EXPECT_GT(PeakOf(Render(0.05)), 0.2f);
}

}  // namespace
