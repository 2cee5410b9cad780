#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Log.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/audio/ClipSynth.hpp"

using namespace engine;

namespace {

// Two short tones, so the mechanism is tested without the game's own recipes.
void RegisterTones(ClipLibrary& library) {
  for (const auto& [name, frequency] : {std::pair<const char*, double>{"low", 220.0}, {"high", 880.0}}) {
    library.Register(name, [name, frequency] {
      ClipSynth s(0.05, false, 1);
      s.AddStrike(0.0, frequency, 0.8f, 0.001, 0.01, 0.05);
      return s.Finish(name, 0.5f);
    });
  }
}

TEST(AudioClipLibrary, BuildsOnlyWhatIsAskedForAndOnlyOnce) {
  ClipLibrary fresh;
  RegisterTones(fresh);
  EXPECT_EQ(fresh.Names(), (std::vector<std::string>{"high", "low"}));
  for (const std::string& name : fresh.Names()) EXPECT_FALSE(fresh.IsBuilt(name)) << name;
  auto first = fresh.Get("low");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, "low");
  EXPECT_TRUE(fresh.IsBuilt("low"));
  EXPECT_FALSE(fresh.IsBuilt("high"));
  EXPECT_EQ(fresh.Get("low"), first);
}

TEST(AudioClipLibrary, UnknownNamesGiveNothing) {
  Log::SetQuiet(true);
  ClipLibrary fresh;
  RegisterTones(fresh);
  EXPECT_FALSE(fresh.Has("trumpet"));
  EXPECT_EQ(fresh.Get("trumpet"), nullptr);
  EXPECT_EQ(fresh.Get(""), nullptr);
  EXPECT_TRUE(ClipLibrary().Names().empty()) << "the engine itself knows no sounds";
  Log::SetQuiet(false);
}

TEST(AudioClipLibrary, BackgroundPreparationSharesTheClipsItBuilds) {
  Log::SetQuiet(true);
  {
    ClipLibrary fresh;
    RegisterTones(fresh);
    fresh.PrepareInBackground({"low", "unknown"});
    fresh.PrepareInBackground({"high"});
    // Whether the worker got there first or not, each name ends up as one clip.
    auto low = fresh.Get("low");
    auto high = fresh.Get("high");
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(fresh.Get("low"), low);
    EXPECT_EQ(fresh.Get("high"), high);
  }
  Log::SetQuiet(false);
}

}  // namespace
