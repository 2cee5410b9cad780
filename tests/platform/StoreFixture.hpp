#pragma once

// Files for store tests: a data directory per test, raw SQLite files as other programs leave
// them, and what the log told the player.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/Log.hpp"
#include "platform/SqliteStore.hpp"

namespace engine {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string Garbage(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// A direct connection, for setting up files the store did not write and for looking at what it
// wrote. Test-only: game code never sees SQLite.
class RawDb {
 public:
  explicit RawDb(const fs::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
  }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  int Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
  sqlite3* Handle() const { return db_; }
  // The first column of the first row, as text ("" when there is none).
  std::string Text(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW &&
        sqlite3_column_text(stmt, 0)) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return result;
  }

 private:
  sqlite3* db_ = nullptr;
};

// A store file as another program would leave it: rollback journal, no companions.
inline void MakeRawFile(const fs::path& file, const std::vector<std::string>& statements) {
  RawDb raw(file);
  for (const std::string& sql : statements) ASSERT_EQ(raw.Exec(sql), SQLITE_OK) << sql;
}

// Each test gets its own data directory, and the log goes there so tests can read what the
// player would be told.
class StoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("nail-store-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + "-" +
            std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    Log::SetQuiet(true);
    Log::SetFile(dir_);
  }
  void TearDown() override {
    Log::SetQuiet(false);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path File() const { return dir_ / SqliteStore::kFileName; }
  std::string LogText() const { return ReadFile(dir_ / "log.txt"); }
  std::vector<std::string> LogLinesWith(const std::string& part) const {
    std::vector<std::string> lines;
    std::istringstream in(LogText());
    for (std::string line; std::getline(in, line);) {
      if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
  }
  std::set<std::string> FilesInDir() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename().string());
    return names;
  }
  fs::path dir_;
};

}  // namespace engine
