// The executable's command line and start-up, run as a separate process.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/SqliteStore.hpp"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int status;
  std::string errors;
};

// Runs the game with `args` (and `env` before it), stdout dropped, stderr kept.
GameRun RunGame(const std::string& env, const std::string& args) {
  const fs::path err = fs::temp_directory_path() / ("nail_app_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".err");
  const std::string command = env + " " + NAIL_EXE + " " + args + " >/dev/null 2>" + err.string();
  const int raw = std::system(command.c_str());
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
}

fs::path FreshDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("nail_app_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

struct BadArgs {
  const char* name;
  const char* args;
};

class AppBadArguments : public ::testing::TestWithParam<BadArgs> {};

TEST_P(AppBadArguments, PrintUsageAndExitTwo) {
  const GameRun run = RunGame("", std::string("--headless --data-dir ") + FreshDir("bad").string() + " " + GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("--frames"), std::string::npos) << "usage is printed: " << run.errors;
}

INSTANTIATE_TEST_SUITE_P(LayoutApp, AppBadArguments,
                         ::testing::Values(BadArgs{"UnknownOption", "--colour pink"}, BadArgs{"FramesNotANumber", "--frames ten"},
                                           BadArgs{"BadSize", "--size 0x960"}, BadArgs{"SizeWithoutHeight", "--size 540"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutApp, AutoplayCutShortByTheFrameCountFailsWithAMessage) {
  const GameRun run = RunGame("", "--headless --frames 5 --autoplay 1 --data-dir " + FreshDir("autoplay").string());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("before its work was done"), std::string::npos) << run.errors;
}

TEST(LayoutApp, WithoutADisplayTheGameSaysSoAndSuggestsHeadless) {
  const GameRun run = RunGame("SDL_VIDEODRIVER=no-such-driver", "--frames 5 --data-dir " + FreshDir("nodisplay").string());
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("--headless"), std::string::npos) << run.errors;
}

TEST(LayoutApp, HeadlessRunsTheSceneAndKeepsProgressAcrossRestarts) {
  const fs::path dir = FreshDir("restart");
  const std::string args = "--headless --frames 600 --data-dir " + dir.string();
  ASSERT_EQ(RunGame("", args).status, 0);
  {
    engine::SqliteStore store(dir);
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("GAME_LEVEL"), 1) << "a fresh start creates the progress keys";
    // A player three levels on, in the middle of Sophia's manicure.
    store.SetInt("GAME_LEVEL", 4);
    store.SetInt("CLIENT_INDEX", 3);
    store.SetInt("MANICURE_STEP", 3);
  }
  ASSERT_EQ(RunGame("", args).status, 0);
  engine::SqliteStore store(dir);
  EXPECT_EQ(store.GetInt("GAME_LEVEL"), 4);
  EXPECT_EQ(store.GetInt("CLIENT_INDEX"), 3);
  EXPECT_EQ(store.GetInt("MANICURE_STEP"), 3);
  EXPECT_TRUE(fs::exists(dir / "events.jsonl"));
}

}  // namespace
