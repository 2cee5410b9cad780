// The executable's command line, start-up and save file, run as a separate process.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "layout/GameSceneFixture.hpp"
#include "manicure/CuttableNailView.hpp"
#include "platform/SqliteStore.hpp"
#include "support/TempDir.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int status;
  std::string errors;
};

// Runs the game with `args` (and `env` before it), stdout dropped, stderr kept.
GameRun RunGame(const std::string& env, const std::string& args) {
  const TempDir errDir("app-errors");
  const fs::path err = errDir.path() / "stderr.txt";
  const std::string command = env + " " + NAIL_EXE + " " + args + " >/dev/null 2>" + err.string();
  const int raw = std::system(command.c_str());
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
}

// Starts the game with `args`, its output dropped, and leaves it running; -1 if it cannot start.
pid_t SpawnGame(const std::vector<std::string>& args) {
  std::vector<std::string> words = {NAIL_EXE};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, NAIL_EXE, &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  return rc == 0 ? pid : -1;
}

struct BadArgs {
  const char* name;
  const char* args;
};

class AppBadArguments : public ::testing::TestWithParam<BadArgs> {};

TEST_P(AppBadArguments, PrintUsageAndExitTwo) {
  const TempDir dir("app-bad-args");
  const GameRun run = RunGame("", "--headless --data-dir " + dir.string() + " " + GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("--frames"), std::string::npos) << "usage is printed: " << run.errors;
}

INSTANTIATE_TEST_SUITE_P(LayoutApp, AppBadArguments,
                         ::testing::Values(BadArgs{"UnknownOption", "--colour pink"}, BadArgs{"FramesNotANumber", "--frames ten"},
                                           BadArgs{"BadSize", "--size 0x960"}, BadArgs{"SizeWithoutHeight", "--size 540"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutApp, AutoplayCutShortByTheFrameCountFailsWithAMessage) {
  const TempDir dir("app-autoplay");
  const GameRun run = RunGame("", "--headless --frames 5 --autoplay 1 --data-dir " + dir.string());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("before its work was done"), std::string::npos) << run.errors;
}

TEST(LayoutApp, WithoutADisplayTheGameSaysSoAndSuggestsHeadless) {
  const TempDir dir("app-no-display");
  const GameRun run = RunGame("SDL_VIDEODRIVER=no-such-driver", "--frames 5 --data-dir " + dir.string());
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("--headless"), std::string::npos) << run.errors;
}

// The game's own scene, played here, on the save file the program uses.
class LayoutAppSaveFile : public GameSceneFixture {
 protected:
  TempDir dir{"app-save"};

  // A new session in this process on the save file, as the program starts one.
  void StartSession() {
    Quit();
    ResetProcessState();
    UseStoreIn(dir.path());
    Start();
  }
};

// A fresh start creates the progress; the player then finishes Emma's first two manicure
// steps and leaves. After two more runs of the program she comes back to the third step with
// her nails clipped.
TEST_F(LayoutAppSaveFile, ProgressMadeWhilePlayingSurvivesRunsOfTheProgram) {
  const std::string args = "--headless --frames 600 --data-dir " + dir.string();
  ASSERT_EQ(RunGame("", args).status, 0);
  {
    engine::SqliteStore firstStart(dir.path());
    ASSERT_TRUE(firstStart.IsPersistent());
    EXPECT_EQ(firstStart.GetInt("GAME_LEVEL"), 1) << "a fresh start creates the progress keys";
  }

  StartSession();
  PressPlay();
  ASSERT_TRUE(GlobalData::isPlayingManicure);
  Manicure().handFingers[1].nailShapeIndex = 4;
  FinishManicureStep();  // sanitising
  FinishManicureStep();  // clipping
  Frame();
  Quit();

  ASSERT_EQ(RunGame("", args).status, 0);
  ASSERT_EQ(RunGame("", args).status, 0);
  EXPECT_TRUE(fs::exists(dir.path() / "events.jsonl"));

  StartSession();
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), 3);
  EXPECT_EQ(store->GetInt("FINGER_2_SHAPE"), 4);
  ASSERT_EQ(Controller::Level()->GetManicureStep(), &Manicure().nailShaping);
  PressPlay();
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("finger " + std::to_string(k + 1));
    EXPECT_TRUE(Manicure().handFingers[static_cast<size_t>(k)].nailClipped);
    CuttableNailView& nail = *Finger(k).cuttableNailView;
    EXPECT_EQ(nail.before->sprite, nail.afterCut);
  }
}

// The automatic player plays until the game has saved a finished step; the game is then killed,
// never quit. Its frames have saved the step, and the next start goes on from it.
TEST_F(LayoutAppSaveFile, AKilledGameKeepsWhatItsFramesSaved) {
  const pid_t pid = SpawnGame({"--headless", "--autoplay", "1", "--data-dir", dir.string()});
  ASSERT_GT(pid, 0);
  // The bound only keeps a game that never saves from holding the suite up.
  int step = 0;
  bool ended = false;
  int status = 0;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (step < 2 && !ended && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ended = waitpid(pid, &status, WNOHANG) == pid;
    step = engine::SqliteStore(dir.path()).GetInt("MANICURE_STEP");
  }
  if (!ended) {
    kill(pid, SIGKILL);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
  }
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the game ended on its own before its first finished step reached the save file";
  ASSERT_GE(step, 2) << "no finished step reached the save file while the game ran";

  StartSession();
  EXPECT_EQ(store->GetInt("MANICURE_STEP"), step);
  PressPlay();
  const auto starts = Analytics("stage_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["params"]["name"], "manicure");
  EXPECT_EQ(starts[0]["params"]["stage"], step) << "the next start goes on from the saved step";
}

}  // namespace
