/*
 * Checks the synthesised sounds by their samples: names, length, loudness, smooth ends, the rising
 * pitch of the perfect run, and writing one to a WAV file. A table of recipes drives most of it:
 * one test compares its names with the library's, and the parameterised tests run once for each
 * row. The clips come from a single library, filled on first use and shared by the tests.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Log.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "services/SoundRecipes.hpp"

using namespace engine;

namespace {

struct RecipeCase {
  const char* name;
  double minSeconds;
  double maxSeconds;
  // Compared with the clip's own flag, and also decides which rule its two ends must meet.
  bool loop;
};

// What each sound is for decides its length: taps are short, jingles about a second, the music a
// whole number of bars (4 bars of 4 beats: 90 bpm → 10.667 s, 96 bpm → 10 s).
const RecipeCase kRecipes[] = {
    {"click", 0.03, 0.12, false},          {"pop", 0.08, 0.25, false},
    {"chime", 0.6, 1.5, false},            {"perfect1", 0.4, 1.0, false},
    {"perfect2", 0.4, 1.0, false},         {"perfect3", 0.4, 1.0, false},
    {"perfect4", 0.4, 1.0, false},         {"perfect5", 0.4, 1.0, false},
    {"scissorSnip", 0.1, 0.3, false},      {"clipperSnip", 0.06, 0.25, false},
    {"spray", 0.4, 1.0, false},            {"motorHum", 0.5, 2.0, true},
    {"brush", 0.2, 0.6, false},            {"bubbles", 0.5, 1.5, false},
    {"water", 1.0, 3.0, true},             {"success", 0.5, 1.2, false},
    {"levelComplete", 1.0, 2.5, false},    {"coin", 0.2, 0.6, false},
    {"denied", 0.25, 0.7, false},          {"menuMusic", 10.66, 10.67, true},
    {"gameplayMusic", 9.999, 10.001, true}, {"fileRasp", 0.4, 1.0, true},
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace. Without
// it a failure would print the struct as raw bytes.
void PrintTo(const RecipeCase& c, std::ostream* os) { *os << c.name; }

// One library for the whole suite: each recipe is synthesised once.
ClipLibrary& Library() {
  static ClipLibrary library;
  // The comma turns the call into a value, so registering happens once, as this static is
  // initialised, after the library above it.
  static const bool registered = (SoundRecipes::Register(library), true);
  (void)registered;
  return library;
}

TEST(SoundRecipes, NamesAreExactlyTheRecipesTested) {
  std::vector<std::string> expected;
  for (const RecipeCase& c : kRecipes) expected.emplace_back(c.name);
  // The comparison depends on order, and the library gives its names sorted. A recipe added
  // without a row in the table fails here.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Library().Names(), expected);
}

class AudioRecipe : public ::testing::TestWithParam<RecipeCase> {};

TEST_P(AudioRecipe, IsAudibleUnclippedAndOfItsLength) {
  const RecipeCase c = GetParam();
  auto clip = Library().Get(c.name);
  ASSERT_NE(clip, nullptr);
  ASSERT_FALSE(clip->samples.empty());
  EXPECT_EQ(clip->name, c.name);
  EXPECT_EQ(clip->sampleRate, 44100);
  EXPECT_EQ(clip->loopable, c.loop);
  EXPECT_GE(clip->LengthSeconds(), c.minSeconds);
  EXPECT_LE(clip->LengthSeconds(), c.maxSeconds);
  EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(), [](float s) { return std::isfinite(s); }));
  EXPECT_LT(clip->Peak(), 1.0f);
  EXPECT_GT(clip->Peak(), 0.1f) << "too quiet to hear";
}

TEST_P(AudioRecipe, StartsAndEndsWithoutAClick) {
  const RecipeCase c = GetParam();
  auto clip = Library().Get(c.name);
  ASSERT_NE(clip, nullptr);
  const std::vector<float>& s = clip->samples;
  if (!c.loop) {
    // A jump from or to silence is heard as a click, so both ends must lie close to zero.
    EXPECT_LT(std::abs(s.front()), 1e-3f);
    EXPECT_LT(std::abs(s.back()), 1e-3f);
    return;
  }
  // A loop's seam is a step like any other: no larger than the largest step inside the clip.
  float largestStep = 0.0f;
  for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  const float seam = std::abs(s.front() - s.back());
  EXPECT_LE(seam, largestStep);
  // A noisy clip has large steps inside, which would let a large seam through the check above;
  // this fixed limit still holds it down.
  EXPECT_LT(seam, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Sound, AudioRecipe, ::testing::ValuesIn(kRecipes),
                         [](const ::testing::TestParamInfo<RecipeCase>& info) { return std::string(info.param.name); });

// Zero crossings per second over the first 0.2 s: twice the pitch of a clean tone.
double Crossings(const AudioClip& clip) {
  const auto n = static_cast<std::size_t>(0.2 * clip.sampleRate);
  int count = 0;
  for (std::size_t i = 1; i < n && i < clip.samples.size(); ++i) {
    // Counts changes of sign. A 440 Hz tone changes sign 176 times in 0.2 s, which gives 880 a
    // second.
    if ((clip.samples[i - 1] < 0.0f) != (clip.samples[i] < 0.0f)) ++count;
  }
  return count / 0.2;
}

TEST(SoundRecipes, PerfectRunRisesStepByStep) {
  double previous = 0.0;
  for (int step = 1; step <= 5; ++step) {
    auto clip = Library().Get("perfect" + std::to_string(step));
    ASSERT_NE(clip, nullptr);
    const double crossings = Crossings(*clip);
    // Each sound must cross at least 5% more often than the one before, a little less than a
    // semitone. The first only has to be above zero.
    EXPECT_GT(crossings, previous * 1.05) << "perfect" << step;
    previous = crossings;
  }
}

TEST(SoundRecipes, WavFileHoldsTheSamples) {
  auto clip = Library().Get("click");
  ASSERT_NE(clip, nullptr);
  const auto file = std::filesystem::temp_directory_path() / "nail_audio_click.wav";
  ASSERT_TRUE(WriteWav(*clip, file));
  // 44-byte header, then 16-bit samples.
  EXPECT_EQ(std::filesystem::file_size(file), 44 + clip->samples.size() * 2);
  std::filesystem::remove(file);
  // The failure below is expected, so its log message is kept out of the output; logging is
  // switched back on right after.
  Log::SetQuiet(true);
  EXPECT_FALSE(WriteWav(*clip, "/nonexistent-dir/x.wav"));
  Log::SetQuiet(false);
}

}  // namespace
