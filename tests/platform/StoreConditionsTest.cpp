// The store under the conditions players' machines put it in: a folder that cannot be written,
// a full disk, another program holding the file, files of other shapes than ours, and things that
// are not files at all. Progress is never hidden, never lost, never overwritten, and the player
// is told while it is not being saved.
#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StoreFixture.hpp"
#include "platform/EventLog.hpp"

namespace engine {
namespace {

// What a player three levels on has saved.
void SeedProgress(const fs::path& dir) {
  SqliteStore store(dir);
  ASSERT_TRUE(store.IsPersistent());
  store.SetInt("GAME_LEVEL", 4);
  store.SetString("PLAYER_NAME", "Ann");
  store.Commit();
}

// A condition of the data directory, made for real: root writes through permission bits, so a
// root test process mounts (read-only binds, a tiny tmpfs for a full disk); others use the bits.
// Undone when it goes.
class Condition {
 public:
  virtual ~Condition() = default;
  // False (the test skips) when it cannot be made here.
  virtual bool Make(const fs::path& dir) = 0;
};

class ReadOnlyFolder : public Condition {
 public:
  bool Make(const fs::path& dir) override {
    dir_ = dir;
    if (geteuid() != 0) return ::chmod(dir.c_str(), 0555) == 0;
    if (::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
    mounted_ = true;
    return ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }
  ~ReadOnlyFolder() override {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    if (!mounted_ && !dir_.empty()) ::chmod(dir_.c_str(), 0755);
  }

 private:
  fs::path dir_;
  bool mounted_ = false;
};

// The store's files are moved onto a small tmpfs, which is then filled to the last block.
class FullDisk : public Condition {
 public:
  bool Make(const fs::path& dir) override {
    if (geteuid() != 0) return false;
    const fs::path saved = dir.string() + ".saved";
    fs::rename(dir, saved);
    fs::create_directories(dir);
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=512k") != 0) {
      fs::remove(dir);
      fs::rename(saved, dir);
      return false;
    }
    dir_ = dir;
    for (const auto& entry : fs::directory_iterator(saved)) fs::copy(entry.path(), dir / entry.path().filename());
    fs::remove_all(saved);
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
    return true;
  }
  // The files come back off the tmpfs as they are, so the test can look at what they kept.
  ~FullDisk() override {
    if (dir_.empty()) return;
    const fs::path kept = dir_.string() + ".kept";
    fs::create_directories(kept);
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename() != "filler") fs::copy(entry.path(), kept / entry.path().filename());
    }
    ::umount2(dir_.c_str(), MNT_DETACH);
    for (const auto& entry : fs::directory_iterator(kept)) fs::copy(entry.path(), dir_ / entry.path().filename());
    fs::remove_all(kept);
  }

 private:
  fs::path dir_;
};

// Another program holds the file's lock for as long as the condition lives.
class LockedByAnotherProgram : public Condition {
 public:
  bool Make(const fs::path& dir) override {
    other_ = std::make_unique<RawDb>(dir / SqliteStore::kFileName);
    return other_->Exec("PRAGMA locking_mode=EXCLUSIVE") == SQLITE_OK && other_->Exec("BEGIN EXCLUSIVE") == SQLITE_OK &&
           other_->Exec("COMMIT") == SQLITE_OK;
  }

 private:
  std::unique_ptr<RawDb> other_;
};

struct ConditionCase {
  const char* name;
  std::function<std::unique_ptr<Condition>()> make;
  // Before the condition: a WAL whose frames were never folded into the file, as a killed game
  // leaves it, and no -shm.
  bool unfoldedLog;
  // What the player is told.
  const char* told;
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class StoreCondition : public StoreFileTest, public ::testing::WithParamInterface<ConditionCase> {
 protected:
  fs::path Data() const { return dir_ / "data"; }
};

// The saved progress is shown and played; the player is told it is not being saved; nothing of
// the file is lost or overwritten.
TEST_P(StoreCondition, ShowsTheProgressAndTellsThePlayerItIsNotSaved) {
  fs::create_directories(Data());
  SeedProgress(Data());
  if (GetParam().unfoldedLog) {
    RawDb writer(Data() / SqliteStore::kFileName);
    writer.Exec("PRAGMA wal_autocheckpoint=0");
    writer.Exec("UPDATE prefs SET value = 5 WHERE key = 'GAME_LEVEL'");
    // Left as a killed process leaves it: the frames stay in the -wal.
    sqlite3_db_config(writer.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  if (GetParam().unfoldedLog) fs::remove(Data() / (std::string(SqliteStore::kFileName) + "-shm"));
  const int expectedLevel = GetParam().unfoldedLog ? 5 : 4;
  {
    std::unique_ptr<Condition> condition = GetParam().make();
    if (!condition->Make(Data())) GTEST_SKIP() << "This condition cannot be made here";
    SqliteStore store(Data(), {std::chrono::milliseconds(50), std::chrono::hours(1)});
    EXPECT_EQ(store.GetInt("GAME_LEVEL"), expectedLevel) << "the saved progress is shown";
    EXPECT_EQ(store.GetString("PLAYER_NAME"), "Ann");
    // And played on, in memory.
    store.SetInt("GAME_LEVEL", 9);
    store.Commit();
    store.Commit();
    EXPECT_EQ(store.GetInt("GAME_LEVEL"), 9);
    const std::string told = store.SaveProblem();
    EXPECT_NE(told.find("not being saved"), std::string::npos) << told;
    EXPECT_NE(told.find(GetParam().told), std::string::npos) << told;
    EXPECT_EQ(LogLinesWith(store.FilePath().string()).size(), 1u) << "one line in the log: " << LogText();
  }
  SqliteStore after(Data());
  EXPECT_TRUE(after.MovedAsidePath().empty());
  EXPECT_EQ(after.GetInt("GAME_LEVEL"), expectedLevel) << "the file kept what it held";
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreCondition,
    ::testing::Values(ConditionCase{"ReadOnlyFolder", [] { return std::make_unique<ReadOnlyFolder>(); }, false, "read-only"},
                      ConditionCase{"ReadOnlyFolderWithUnfoldedLog", [] { return std::make_unique<ReadOnlyFolder>(); }, true,
                                    "read-only"},
                      ConditionCase{"FullDisk", [] { return std::make_unique<FullDisk>(); }, false, "full"},
                      ConditionCase{"LockedByAnotherProgram", [] { return std::make_unique<LockedByAnotherProgram>(); }, false,
                                    "another program"}),
    [](const auto& info) { return std::string(info.param.name); });

// Commits until the store has opened its file again (it retries every few milliseconds here).
bool CommitUntilPersistent(SqliteStore& store) {
  for (int i = 0; i < 500 && !store.IsPersistent(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    store.Commit();
  }
  return store.IsPersistent();
}

TEST_F(StoreFileTest, ALockThatGoesAwayIsRetriedAndTheProgressSavedThen) {
  SeedProgress(dir_);
  auto lock = std::make_unique<LockedByAnotherProgram>();
  ASSERT_TRUE(lock->Make(dir_));
  SqliteStore store(dir_, {std::chrono::milliseconds(20), std::chrono::milliseconds(1)});
  ASSERT_FALSE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("GAME_LEVEL"), 4);
  store.SetInt("GAME_LEVEL", 5);
  lock.reset();
  ASSERT_TRUE(CommitUntilPersistent(store));
  store.Commit();
  EXPECT_TRUE(store.SaveProblem().empty()) << store.SaveProblem();
  SqliteStore after(dir_);
  EXPECT_EQ(after.GetInt("GAME_LEVEL"), 5) << "the session's progress, read from the file first, is saved";
}

// When not even a copy of the file could be read at start-up, the session played on fresh
// defaults: once the file opens, those must not be saved over the real progress, which comes
// back with the next scene.
TEST_F(StoreFileTest, ALockedFileThatCouldNotBeReadIsNeverOverwrittenByFreshDefaults) {
  SeedProgress(dir_);
  // No temporary directory to read a copy in.
  const std::string tmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  WriteFile(dir_ / "not-a-dir", "x");
  setenv("TMPDIR", (dir_ / "not-a-dir").c_str(), 1);
  auto lock = std::make_unique<LockedByAnotherProgram>();
  ASSERT_TRUE(lock->Make(dir_));
  SqliteStore store(dir_, {std::chrono::milliseconds(20), std::chrono::milliseconds(1)});
  if (tmp.empty()) {
    unsetenv("TMPDIR");
  } else {
    setenv("TMPDIR", tmp.c_str(), 1);
  }
  ASSERT_FALSE(store.IsPersistent());
  EXPECT_FALSE(store.HasKey("GAME_LEVEL"));
  // The game starts fresh in memory.
  store.SetInt("GAME_LEVEL", 1);
  lock.reset();
  ASSERT_TRUE(CommitUntilPersistent(store));
  store.Commit();
  EXPECT_NE(store.SaveProblem().find("comes back"), std::string::npos) << store.SaveProblem();
  EXPECT_EQ(SqliteStore(dir_).GetInt("GAME_LEVEL"), 4) << "fresh defaults are not saved over the progress";
  store.BeforeSceneLoad();
  EXPECT_EQ(store.GetInt("GAME_LEVEL"), 4) << "the next scene shows the saved progress";
  EXPECT_EQ(store.GetString("PLAYER_NAME"), "Ann");
  store.SetInt("GAME_LEVEL", 5);
  store.Commit();
  EXPECT_TRUE(store.SaveProblem().empty());
  EXPECT_EQ(SqliteStore(dir_).GetInt("GAME_LEVEL"), 5);
}

// --- tables of other shapes that are still a valid store ------------------------------------------

struct ShapeCase {
  const char* name;
  const char* create;
  // A key and another that a loose collation would take for the same one.
  const char* key = "Coins";
  const char* twin = "coins";
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class StoreShape : public StoreFileTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(StoreShape, IsReadAndWrittenKeyByKey) {
  const std::string key = GetParam().key, twin = GetParam().twin;
  MakeRawFile(File(), {GetParam().create, "INSERT INTO prefs VALUES('" + key + "', 1)", "INSERT INTO prefs VALUES('digits', '123')"});
  {
    SqliteStore store(dir_);
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_TRUE(store.MovedAsidePath().empty()) << "a valid store is not moved aside";
    EXPECT_EQ(store.GetInt(key), 1);
    EXPECT_EQ(store.GetString("digits"), "123") << "text stays text";
    // A key that differs by a byte is a key of its own.
    store.SetInt(twin, 2);
    store.SetInt("count", 7);
    store.Commit();
  }
  SqliteStore after(dir_);
  EXPECT_EQ(after.GetInt(key), 1);
  EXPECT_EQ(after.GetInt(twin), 2);
  EXPECT_EQ(after.GetInt("count"), 7);
  EXPECT_EQ(after.GetString("digits"), "123");
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreShape,
    ::testing::Values(ShapeCase{"Plain", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"},
                      ShapeCase{"Strict", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value ANY) STRICT"},
                      ShapeCase{"WithoutRowid", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID"},
                      ShapeCase{"KeysIgnoringCase", "CREATE TABLE prefs(key TEXT COLLATE NOCASE PRIMARY KEY, value)"},
                      ShapeCase{"KeysIgnoringTrailingSpaces", "CREATE TABLE prefs(key TEXT COLLATE RTRIM PRIMARY KEY, value)",
                                "coins", "coins "}),
    [](const auto& info) { return std::string(info.param.name); });

// --- things that are not files --------------------------------------------------------------------

struct NotAFileCase {
  const char* name;
  const char* path;  // in the data directory
};

void PrintTo(const NotAFileCase& c, std::ostream* os) { *os << c.name; }

class StoreNotAFile : public StoreFileTest, public ::testing::WithParamInterface<NotAFileCase> {};

// A FIFO under one of the game's names must not hang start-up: the game runs in a child that an
// alarm ends if it ever blocks.
TEST_P(StoreNotAFile, NeverHangsStartUp) {
  const fs::path fifo = dir_ / GetParam().path;
  fs::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    alarm(20);
    Log::SetFile(dir_);
    EventLog::Open(dir_);
    EventLog::Append("analytics", "level_start", {{"level", 1}});
    SqliteStore store(dir_);
    store.SetInt("GAME_LEVEL", 2);
    store.Commit();
    _exit(store.IsPersistent() ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_FALSE(WIFSIGNALED(status)) << "start-up hung on the FIFO (signal " << WTERMSIG(status) << ")";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the store saves";
  EXPECT_EQ(SqliteStore(dir_).GetInt("GAME_LEVEL"), 2);
  struct stat st {};
  if (std::string(GetParam().path).rfind(SqliteStore::kFileName, 0) == 0) {
    // Moved aside, still a FIFO, under a name the game no longer opens.
    int movedFifos = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".damaged-") != std::string::npos && entry.is_fifo()) ++movedFifos;
    }
    EXPECT_EQ(movedFifos, 1);
    EXPECT_EQ(LogLinesWith("FIFO").size(), 1u) << LogText();
  } else {
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "an event log or log FIFO is left where it is";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, StoreNotAFile,
                         ::testing::Values(NotAFileCase{"StoreFile", "prefs.sqlite3"}, NotAFileCase{"StoreLog", "prefs.sqlite3-wal"},
                                           NotAFileCase{"EventLog", "events.jsonl"}, NotAFileCase{"Log", "log.txt"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
