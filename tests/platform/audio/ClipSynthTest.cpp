#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/ClipSynth.hpp"

using namespace engine;

namespace {

constexpr int kRate = 44100;
// 441 Hz: a period of exactly 100 samples, its crests 25 samples into each.
constexpr double kTone = 441.0;

// The raised-cosine fade every envelope is made of.
double RaisedCosine(double x, double width) {
  if (x <= 0.0) return 0.0;
  if (x >= width) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x / width);
}

struct FadeCase {
  const char* name;
  double attack;
  double length;
};

void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class StrikeFades : public ::testing::TestWithParam<FadeCase> {};

// A tone with no decay, so at each crest of the sine the sample is the envelope itself.
TEST_P(StrikeFades, RiseAndFallAsRaisedCosines) {
  const FadeCase c = GetParam();
  const double start = 0.1;
  ClipSynth s(2.0, false, 1, kRate);
  s.AddStrike(start, kTone, 1.0f, c.attack, 1e9, c.length);
  const AudioClip clip = s.Finish("tone", 0.5f);
  const double release = std::min(0.01, c.length * 0.25);
  const auto first = static_cast<std::size_t>(std::llround(start * kRate));
  const auto count = static_cast<std::size_t>(c.length * kRate);
  int checked = 0;
  for (std::size_t crest = 25; crest < count; crest += 100) {
    const double t = static_cast<double>(crest) / kRate;
    const double expected = RaisedCosine(t, c.attack) * RaisedCosine(c.length - t, release);
    // Finish scales the loudest sample, a crest of the held tone, to 0.5.
    ASSERT_NEAR(clip.samples[first + crest] / 0.5, expected, 2e-3) << "at " << t << " s";
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

INSTANTIATE_TEST_SUITE_P(Envelope, StrikeFades,
                         ::testing::Values(FadeCase{"slowRise", 0.3, 1.2}, FadeCase{"quickRise", 0.004, 0.5},
                                           FadeCase{"shortNote", 0.02, 0.03}),
                         [](const ::testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

// What rings past a loop's end is added at its start; a one-shot sound drops it.
TEST(ClipSynthLoop, ANoteOverTheEndWrapsToTheStart) {
  ClipSynth loop(1.0, true, 1, kRate);
  loop.AddStrike(0.9, kTone, 1.0f, 0.002, 1e9, 0.3);
  const AudioClip looped = loop.Finish("loop", 0.5f);
  ClipSynth longer(2.0, false, 1, kRate);
  longer.AddStrike(0.9, kTone, 1.0f, 0.002, 1e9, 0.3);
  const AudioClip straight = longer.Finish("straight", 0.5f);
  ASSERT_EQ(looped.samples.size(), static_cast<std::size_t>(kRate));
  const std::size_t n = looped.samples.size();
  const std::size_t wrapped = static_cast<std::size_t>(0.2 * kRate);
  for (std::size_t i = 0; i < n; ++i) {
    const float expected = i < wrapped ? straight.samples[i + n] : (i >= static_cast<std::size_t>(0.9 * kRate) ? straight.samples[i] : 0.0f);
    ASSERT_FLOAT_EQ(looped.samples[i], expected) << "sample " << i;
  }

  ClipSynth oneShot(1.0, false, 1, kRate);
  oneShot.AddStrike(0.9, kTone, 1.0f, 0.002, 1e9, 0.3);
  const AudioClip cut = oneShot.Finish("cut", 0.5f);
  float head = 0.0f;
  for (std::size_t i = 0; i < wrapped; ++i) head = std::max(head, std::abs(cut.samples[i]));
  EXPECT_EQ(head, 0.0f);
}

}  // namespace
