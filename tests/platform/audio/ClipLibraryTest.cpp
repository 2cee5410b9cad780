/*
 * Checks that a library of named sound recipes builds a clip on demand, hands out that same clip
 * afterwards, and can leave the building to a worker thread. The tests register tiny recipes, then
 * fetch either with Get, which comes back with the built clip, or with Ready, which gives null
 * until the worker is done. Clips are compared by pointer, so a second build of a name would show
 * up as a different clip.
 */
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Log.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/audio/ClipSynth.hpp"

using namespace engine;

namespace {

// Two short tones, so the mechanism is tested without the game's own recipes.
void RegisterTones(ClipLibrary& library) {
  // The first pair spells out its type so that the list's element type can be deduced. The recipes
  // run after this function has returned, so they capture by value; the name pointers stay good
  // because they point to literals.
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
  // The inner block destroys the library while the log is still quiet, so anything reported on its
  // way out is muted too.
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

TEST(AudioClipLibrary, ReadyQueuesTheBuildOnTheWorkerAndNeverWaits) {
  Log::SetQuiet(true);
  {
    ClipLibrary fresh;
    std::atomic<int> builds{0};
    std::thread::id builtOn;
    fresh.Register(
        "song",
        [&] {
          builtOn = std::this_thread::get_id();
          ++builds;
          ClipSynth s(0.05, false, 1);
          s.AddStrike(0.0, 440.0, 0.8f, 0.001, 0.01, 0.05);
          return s.Finish("song", 0.5f);
        },
        ClipLibrary::Cost::Slow);
    EXPECT_TRUE(fresh.IsSlow("song"));
    EXPECT_EQ(fresh.Ready("nothing"), nullptr);
    std::shared_ptr<const AudioClip> clip;
    // At most 2000 tries with a 1 ms sleep after each miss: a build that never arrives ends in a
    // failed assertion after some seconds, not in a hang.
    for (int i = 0; i < 2000 && !clip; ++i) {
      clip = fresh.Ready("song");
      if (!clip) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "song");
    EXPECT_NE(builtOn, std::this_thread::get_id());
    EXPECT_EQ(builds.load(), 1) << "asked for on many frames, built once";
    EXPECT_EQ(fresh.Get("song"), clip);
  }
  Log::SetQuiet(false);
}

}  // namespace
