// The executable's command line, start-up and save file, run as a separate process.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
  // Rasterised art is kept out of the user's cache directory.
  const fs::path cache = fs::temp_directory_path() / "nail_app_test_cache";
  const std::string command = "XDG_CACHE_HOME=" + cache.string() + " " + env + " " + NAIL_EXE + " " + args + " >/dev/null 2>" + err.string();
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

void PrintTo(const BadArgs& c, std::ostream* os) { *os << c.args; }

class AppBadArguments : public ::testing::TestWithParam<BadArgs> {};

TEST_P(AppBadArguments, PrintUsageAndExitTwo) {
  const TempDir dir("app-bad-args");
  const std::string args = GetParam().args;
  const GameRun run = RunGame("", (args.find("--data-dir") == std::string::npos ? "--data-dir " + dir.string() + " " : "") + args);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("--frames"), std::string::npos) << "usage is printed: " << run.errors;
  EXPECT_TRUE(fs::is_empty(dir.path())) << "nothing was started";
}

INSTANTIATE_TEST_SUITE_P(
    LayoutApp, AppBadArguments,
    ::testing::Values(BadArgs{"UnknownOption", "--headless --colour pink"}, BadArgs{"FramesNotANumber", "--headless --frames ten"},
                      BadArgs{"FramesZero", "--headless --frames 0"},
                      BadArgs{"FramesOverflowing", "--headless --frames 99999999999999999999"},
                      BadArgs{"FramesNegative", "--headless --frames -5"}, BadArgs{"BadSize", "--headless --size 0x960"},
                      BadArgs{"SizeWithoutHeight", "--headless --size 540"},
                      BadArgs{"SizeOverflowing", "--headless --size 4294967836x960"},
                      BadArgs{"SizeWithMore", "--headless --size 540x960x2"}, BadArgs{"SizeTooLarge", "--headless --size 540x100000"},
                      BadArgs{"SeedNegative", "--headless --seed -1"},
                      BadArgs{"SeedOverflowing", "--headless --seed 18446744073709551616"},
                      BadArgs{"AutoplayZero", "--headless --autoplay 0"}, BadArgs{"EmptyDataDir", "--headless --data-dir ''"},
                      BadArgs{"ScreenshotWithoutAWindow", "--headless --screenshot shot.png"},
                      BadArgs{"FullscreenWithoutAWindow", "--headless --fullscreen"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutApp, VersionPrintsTheVersion) {
  const TempDir dir("app-version");
  const fs::path out = dir.path() / "version.txt";
  const int raw = std::system((std::string(NAIL_EXE) + " --version >" + out.string() + " 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 0);
  std::ifstream in(out);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line.rfind("nail-salon ", 0), 0u) << line;
  EXPECT_GT(line.size(), std::string("nail-salon ").size());
}

TEST(LayoutApp, AutoplayCutShortByTheFrameCountFailsWithAMessage) {
  const TempDir dir("app-autoplay");
  const GameRun run = RunGame("", "--headless --frames 5 --autoplay 1 --data-dir " + dir.string());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("before its work was done"), std::string::npos) << run.errors;
}

TEST(LayoutApp, WithoutADisplayTheGameSaysSoAndExitsOne) {
  // No desktop session at all: SDL would quietly fall back to drawing nowhere.
  for (const char* env : {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "SDL_VIDEODRIVER=no-such-driver"}) {
    SCOPED_TRACE(env);
    const TempDir dir("app-no-display");
    const GameRun run = RunGame(env, "--frames 5 --data-dir " + dir.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("--headless"), std::string::npos) << run.errors;
  }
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

// The picture the game takes of itself, read back: width and height from the PNG header.
glm::ivec2 PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto be = [&header](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
  return in ? glm::ivec2(be(16), be(20)) : glm::ivec2(0);
}

TEST(LayoutApp, AScreenshotThatCannotBeWrittenIsAnErrorAndLeavesNoPart) {
  const TempDir temp("app-shot-unwritable");
  const fs::path& dir = temp.path();
  std::ofstream(dir / "a-file") << "x";
  fs::create_directories(dir / "a-directory.png");
  struct Case {
    const char* name;
    fs::path target;
  } const cases[] = {
      {"a full device", "/dev/full"},
      {"under a file", dir / "a-file" / "shot.png"},
      {"over a directory", dir / "a-directory.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameRun run = RunGame("SDL_VIDEODRIVER=offscreen", "--frames 3 --size 200x300 --data-dir " + (dir / "data").string() +
                                                                 " --screenshot " + c.target.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("not written"), std::string::npos) << run.errors;
  }
  EXPECT_TRUE(fs::is_directory(dir / "a-directory.png"));
  for (const auto& entry : fs::directory_iterator(dir)) {
    EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << "no half-written file left: " << entry.path();
  }
}

TEST(LayoutApp, TheWindowComesBackAtTheSizeItWasLeftAt) {
  const TempDir temp("app-window-size");
  const fs::path& dir = temp.path();
  const std::string data = " --data-dir " + dir.string();
  ASSERT_EQ(RunGame("SDL_VIDEODRIVER=offscreen", "--frames 2 --size 360x640" + data).status, 0);
  ASSERT_EQ(RunGame("SDL_VIDEODRIVER=offscreen", "--frames 2 --screenshot " + (dir / "again.png").string() + data).status, 0);
  EXPECT_EQ(PngSize(dir / "again.png"), glm::ivec2(360, 640));
  // A size left on a larger screen is shrunk to fit this one (the offscreen screen is 1024x768),
  // keeping its shape.
  ASSERT_EQ(RunGame("SDL_VIDEODRIVER=offscreen", "--frames 2 --size 1000x2000" + data).status, 0);
  ASSERT_EQ(RunGame("SDL_VIDEODRIVER=offscreen", "--frames 2 --screenshot " + (dir / "fitted.png").string() + data).status, 0);
  const glm::ivec2 fitted = PngSize(dir / "fitted.png");
  EXPECT_LE(fitted.y, 768 - 40);
  EXPECT_NEAR(static_cast<float>(fitted.x) / fitted.y, 0.5f, 0.01f);
}

// SIGTERM and SIGINT end the game after a whole frame: the store is intact, every event line is
// whole, and the exit is a normal one.
TEST(LayoutApp, SigtermAndSigintEndTheGameCleanly) {
  for (const auto& [signal, headless] : {std::pair<int, bool>{SIGTERM, true}, {SIGINT, true}, {SIGTERM, false}}) {
    SCOPED_TRACE(std::string(strsignal(signal)) + (headless ? " headless" : " offscreen"));
    const TempDir temp("app-signal");
    const fs::path dir = temp.path() / "data";
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      const int err = open((dir.string() + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(err, 2);
      const std::string data = dir.string();
      if (headless) {
        execl(NAIL_EXE, NAIL_EXE, "--headless", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
      } else {
        execl(NAIL_EXE, NAIL_EXE, "--size", "200x300", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
      }
      _exit(127);
    }
    // Running: the store and the first events are on disk.
    for (int i = 0; i < 3000 && !(fs::exists(dir / "events.jsonl") && fs::file_size(dir / "events.jsonl") > 0); ++i) usleep(10000);
    usleep(200000);
    kill(pid, signal);
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 3000 && (done = waitpid(pid, &status, WNOHANG)) == 0; ++i) usleep(10000);
    if (done == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      FAIL() << "the game did not stop";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream err(dir.string() + ".err");
    const std::string errors{std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()};
    EXPECT_NE(errors.find("Stopped by a signal"), std::string::npos) << errors;
    engine::SqliteStore store(dir);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(store.MovedAsidePath().empty());
    EXPECT_EQ(store.GetInt("GAME_LEVEL"), 1);
    std::ifstream events(dir / "events.jsonl");
    int lines = 0;
    for (std::string line; std::getline(events, line); ++lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    EXPECT_GT(lines, 0);
  }
}

// The system refusing threads (here: a stack limit no thread's stack fits in) is said once; the
// game runs on, headless and drawing.
TEST(LayoutApp, WithoutThreadsTheGameSaysSoAndRunsOn) {
  for (const char* mode : {"--headless", "--size 200x300"}) {
    SCOPED_TRACE(mode);
    const TempDir dir("app-no-threads");
    const GameRun run = RunGame("ulimit -s 4000000000 && SDL_VIDEODRIVER=offscreen timeout 120",
                                std::string(mode) + " --frames 20 --data-dir " + dir.string());
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("refuses to start threads"), std::string::npos) << run.errors;
  }
}

}  // namespace
