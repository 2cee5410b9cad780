#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Log.hpp"
#include "support/TempDir.hpp"

namespace engine {
namespace {

// Points the process's stderr at a file for the test's length, so what reached it can be read.
class StderrToFile {
 public:
  explicit StderrToFile(const std::filesystem::path& file) {
    saved_ = dup(STDERR_FILENO);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  ~StderrToFile() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = -1;
};

void Raw(const std::string& line) {
  const std::string text = line + "\n";
  ASSERT_EQ(::write(STDERR_FILENO, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

// The sound device is probed on a thread of its own while the fonts are found on another: a
// hush that swallowed the log's lines lost whatever the other threads said meanwhile.
TEST(LogTest, AHushSilencesOtherPrintingButNeverTheLog) {
  TempDir dir("log-hush");
  const std::filesystem::path file = dir.path() / "stderr.txt";
  {
    StderrToFile capture(file);
    std::optional<Log::StderrHush> outer(std::in_place);
    Raw("library noise while hushed");
    std::thread([] { Log::Write("a line from another thread while hushed"); }).join();
    {
      Log::StderrHush inner;
      Raw("noise under two hushes");
    }
    Raw("noise after the inner hush went");
    Log::Write("a line after the inner hush went");
    outer.reset();
    Raw("printing after the hushes");
    Log::Write("a line after the hushes");
  }
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (const char* heard : {"a line from another thread while hushed\n", "a line after the inner hush went\n",
                            "printing after the hushes\n", "a line after the hushes\n"}) {
    EXPECT_NE(text.find(heard), std::string::npos) << heard << " is missing from:\n" << text;
  }
  for (const char* hushed : {"library noise", "noise under two hushes", "noise after the inner hush went"}) {
    EXPECT_EQ(text.find(hushed), std::string::npos) << hushed << " got through:\n" << text;
  }
}

}  // namespace
}  // namespace engine
