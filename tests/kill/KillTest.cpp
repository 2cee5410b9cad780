// The kill test: a running game is killed (SIGKILL, no chance to clean up) at random moments, many
// times over, and every restart must find an intact store and go on from where the killed game
// had got to. Run by CI as its own program (build/asan/kill_test); bounded in time, each round
// well under two seconds. NAIL_KILL_ROUNDS sets the number of rounds (default 40).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.hpp"
#include "platform/SqliteStore.hpp"

namespace {

namespace fs = std::filesystem;

// What one round runs: the automatic player goes on playing from wherever the store says.
const std::vector<std::string> kRound = {"--headless", "--autoplay", "1000"};

// The progress a restart must resume from, in the order it only ever grows.
struct Progress {
  int level, manicure, pedicure, manicureDone;
  auto Tie() const { return std::tie(level, manicureDone, manicure, pedicure); }
};

Progress ReadProgress(const engine::SqliteStore& store) {
  return {store.GetInt("GAME_LEVEL"), store.GetInt("MANICURE_STEP"), store.GetInt("PEDICURE_STEP"),
          store.GetInt("MANICURE_COMPLETE")};
}

pid_t Start(const fs::path& data, unsigned seed) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // NAIL_KILL_GAME plays another build of the game (CI kills the release one, whose start fits
  // well inside a round, while this test itself is built with the sanitizers).
  const char* game = std::getenv("NAIL_KILL_GAME");
  std::vector<std::string> args = {game && *game ? game : NAIL_EXE};
  args.insert(args.end(), kRound.begin(), kRound.end());
  for (const std::string& extra : {std::string("--seed"), std::to_string(seed), std::string("--data-dir"), data.string()}) {
    args.push_back(extra);
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  freopen("/dev/null", "w", stderr);
  execv(argv[0], argv.data());
  _exit(127);
}

TEST(KillTest, EveryRestartFindsAnIntactStoreAndResumes) {
  const int rounds = std::getenv("NAIL_KILL_ROUNDS") ? std::atoi(std::getenv("NAIL_KILL_ROUNDS")) : 40;
  const fs::path data = fs::temp_directory_path() / ("nail-kill-test-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  engine::Log::SetQuiet(true);
  std::mt19937 random(20261225u);
  std::uniform_int_distribution<int> moment(0, 1500);  // ms after the start, start-up included
  Progress last{0, 0, 0, 0};
  const auto began = std::chrono::steady_clock::now();
  for (int round = 1; round <= rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t pid = Start(data, static_cast<unsigned>(round));
    ASSERT_GT(pid, 0);
    usleep(static_cast<useconds_t>(moment(random)) * 1000u);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status)) FAIL() << "the game ended by itself with status " << WEXITSTATUS(status);

    // The store the next start will meet: valid (nothing moved aside) and at least as far on.
    {
      engine::SqliteStore store(data);
      ASSERT_TRUE(store.IsPersistent());
      ASSERT_TRUE(store.MovedAsidePath().empty()) << "the store was found damaged after a kill";
      const Progress now = ReadProgress(store);
      EXPECT_GE(now.Tie(), last.Tie()) << "progress went back";
      last = now;
    }
    // Every event line that reached the file is whole.
    std::ifstream events(data / "events.jsonl");
    for (std::string line; std::getline(events, line);) ASSERT_TRUE(nlohmann::json::accept(line)) << line;
  }
  for (const auto& entry : fs::directory_iterator(data)) {
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
  }
  EXPECT_GE(last.level, 1) << "the game got far enough to create its progress";
  std::cout << rounds << " kills in "
            << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count()
            << " s; progress at level " << last.level << ", manicure step " << last.manicure << ", pedicure step " << last.pedicure
            << (last.manicureDone ? " (manicure done)" : "") << "\n";
  engine::Log::SetQuiet(false);
  fs::remove_all(data);
}

}  // namespace
