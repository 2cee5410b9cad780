// The log and the event log: each line is in the file as soon as it is written, and the files
// stay bounded.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/EventLog.hpp"
#include "platform/RotatingFile.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test works in a directory of its own, named from the process id and a random number, so
// test processes running side by side do not share files.
class RotatingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("nail-rotate-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The event log is reached through static calls rather than a member, so it is closed here for
    // every test, before its directory goes, also after tests that never opened it.
    EventLog::Close();
    std::error_code ec;
    // The overload with an error code keeps a failed removal from throwing out of the teardown.
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

// A line is at most 20 bytes and all 500 come to 9890, so a limit of 1000 forces several
// rotations.
TEST_F(RotatingFileTest, KeepsTheNewestLinesWithinTwiceItsLimit) {
  RotatingFile file;
  std::string error;
  ASSERT_TRUE(file.Open(dir_ / "log.txt", 1000, error)) << error;
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(file.Append("line " + std::to_string(i) + " of the log\n", error)) << error;
  const std::string now = Contents(dir_ / "log.txt");
  const std::string before = Contents(dir_ / "log.txt.1");
  EXPECT_LE(now.size(), 1000u);
  EXPECT_LE(before.size(), 1000u);
  EXPECT_GT(before.size(), 900u) << "the file before is kept whole";
  EXPECT_NE(now.find("line 499 of the log\n"), std::string::npos);
  // Searching backwards from position 0 can match only at the very start, so this fails if a
  // rotation split a line.
  EXPECT_EQ(now.rfind("line ", 0), 0u) << "a new file starts at a line";
  EXPECT_FALSE(fs::exists(dir_ / "log.txt.2")) << "only the last one is kept";
}

TEST_F(RotatingFileTest, AFileAlreadyPastItsLimitStartsAfreshAtOpen) {
  // The temporary stream closes at the end of the statement, so all 5001 bytes are on disk before
  // Open looks at the file.
  std::ofstream(dir_ / "log.txt") << std::string(5000, 'o') << '\n';
  RotatingFile file;
  std::string error;
  ASSERT_TRUE(file.Open(dir_ / "log.txt", 1000, error)) << error;
  ASSERT_TRUE(file.Append("fresh\n", error));
  EXPECT_EQ(Contents(dir_ / "log.txt"), "fresh\n");
  EXPECT_EQ(Contents(dir_ / "log.txt.1").size(), 5001u);
}

TEST_F(RotatingFileTest, EventLinesAreInTheFileTheMomentTheyAreAppended) {
  ASSERT_TRUE(EventLog::Open(dir_));
  EventLog::Append("analytics", "level_start", {{"level", 3}});
  // Read through another descriptor while the log is still open, as after a kill: nothing is
  // waiting in a buffer.
  const std::string text = Contents(dir_ / "events.jsonl");
  ASSERT_FALSE(text.empty());
  // Each event is one line of JSON, so only the text up to the first newline is parsed.
  const auto line = nlohmann::json::parse(text.substr(0, text.find('\n')));
  EXPECT_EQ(line["event"], "level_start");
  EXPECT_EQ(line["params"]["level"], 3);
}

}  // namespace
}  // namespace engine
