/*
 * Checks how the game's data directory is chosen and created, and that the log lands in it. Each
 * test works under its own temporary root, which is passed to Resolve directly or through
 * environment variables that are changed for the call and then put back. Failures are expected as
 * a result with an error text, not as exceptions.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/DataDir.hpp"
#include "platform/Log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and a random number keep test runs that share the temp directory out of each
    // other's way.
    root_ = fs::temp_directory_path() /
            ("nail-datadir-test-" + std::to_string(getpid()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code form does not throw, so trouble while cleaning up cannot fail a test.
    fs::remove_all(root_, ec);
  }
  fs::path root_;
};

TEST_F(DataDirTest, CommandLineDirIsCreatedWithItsParents) {
  const DataDir::Result result = DataDir::Resolve(root_ / "a" / "b" / "c");
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(result.path, root_ / "a" / "b" / "c");
  EXPECT_TRUE(fs::is_directory(result.path));
}

TEST_F(DataDirTest, ADirThatCannotBeMadeIsAnErrorNotAThrow) {
  std::ofstream(root_ / "file") << "x";
  // The first path is itself a plain file and the second needs that file as a parent, so neither
  // can become a directory.
  for (const fs::path& dir : {root_ / "file", root_ / "file" / "below"}) {
    SCOPED_TRACE(dir.string());
    DataDir::Result result;
    EXPECT_NO_THROW(result = DataDir::Resolve(dir));
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find(dir.string()), std::string::npos) << result.error;
  }
}

TEST_F(DataDirTest, DefaultIsThePerUserPreferenceDirectory) {
  const char* previous = std::getenv("XDG_DATA_HOME");
  // A copy is kept because changing the variable may invalidate the pointer from getenv.
  const std::string saved = previous ? previous : "";
  setenv("XDG_DATA_HOME", root_.c_str(), 1);
  const DataDir::Result result = DataDir::Resolve();
  // Restored before the checks, since a failed ASSERT leaves the test at once.
  if (previous) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(result.path, root_ / "nail-salon-studio" / "nail-salon");
  EXPECT_TRUE(fs::is_directory(result.path));
}

// An empty or relative XDG_DATA_HOME is not a place: the data goes under the home directory as
// when it is unset, never to the root of the file system or the working directory.
TEST_F(DataDirTest, AnEmptyOrRelativeDataHomeIsTreatedAsUnset) {
  const char* home = std::getenv("HOME");
  const std::string savedHome = home ? home : "";
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = xdg ? xdg : "";
  setenv("HOME", root_.c_str(), 1);
  for (const char* value : {"", "relative/dir"}) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=\"") + value + "\"");
    setenv("XDG_DATA_HOME", value, 1);
    const DataDir::Result result = DataDir::Resolve();
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.path, root_ / ".local" / "share" / "nail-salon-studio" / "nail-salon");
  }
  setenv("HOME", savedHome.c_str(), 1);
  if (xdg) {
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

TEST_F(DataDirTest, TheLogGoesIntoTheDataDir) {
  DataDir::OpenLog(root_);
  // Quiet mode must not keep lines out of the log file.
  Log::SetQuiet(true);
  Log::Write("first line in the data dir");
  Log::SetQuiet(false);
  // The log is still open here, so the line has to be in the file already and not waiting in a
  // buffer.
  std::ifstream in(root_ / "log.txt");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("first line in the data dir\n"), std::string::npos);
}

}  // namespace
}  // namespace engine
