/*
 * Exercises the two key-value stores through their public calls: first the type rule that both
 * must obey, then what the SQLite one keeps on disk across restarts, kills, damaged files, foreign
 * rows and failed writes. Most disk tests follow one path: prepare a file in the fixture's own
 * directory, open a store on it, set values, commit, then open a second store or a raw connection
 * to see what really reached the file. Values set before a commit count only for the store that
 * holds them, so the order of set, commit and reopen is what is being tested. Tests that kill a
 * process or limit its file size run the store in a forked child and judge it by its exit status,
 * the log and the file it leaves.
 */
#include <climits>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StoreFixture.hpp"
#include "platform/Log.hpp"
#include "platform/MemoryStore.hpp"
#include "platform/SqliteStore.hpp"

namespace engine {
namespace {

// --- the type rule, for both stores -------------------------------------------------------------

struct StoreKind {
  // Becomes the last part of the test's name, so it must be unique within the suite and use only
  // letters, digits and underscores.
  const char* name;
  // Builds a fresh store for one test. The directory is the fixture's own, so no two tests share a
  // file; a kind that keeps nothing on disk may ignore it.
  std::function<std::unique_ptr<Store>(const fs::path& dir)> make;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the struct's raw bytes.
void PrintTo(const StoreKind& c, std::ostream* os) { *os << c.name; }

class StoreContractTest : public StoreFileTest, public ::testing::WithParamInterface<StoreKind> {};

// Runs once per store kind. The default passed by the caller comes back both for a missing key and
// for a key of the other type, so each default here differs from the stored value and the two
// cannot be confused.
TEST_P(StoreContractTest, EachKeyHoldsOneTypeAndTheOtherGetterSeesTheDefault) {
  std::unique_ptr<Store> store = GetParam().make(dir_);
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(store->GetInt("coins"), 0);
  EXPECT_EQ(store->GetString("coins"), "");
  EXPECT_EQ(store->GetInt("coins", 12), 12);

  store->SetInt("coins", 5);
  store->SetString("name", "Ann");
  EXPECT_TRUE(store->HasKey("coins"));
  EXPECT_TRUE(store->HasKey("name"));
  EXPECT_EQ(store->GetInt("coins", 12), 5);
  EXPECT_EQ(store->GetString("coins", "none"), "none");
  EXPECT_EQ(store->GetString("name", "none"), "Ann");
  EXPECT_EQ(store->GetInt("name", 12), 12);

  // Writing the other type replaces the value and its type.
  store->SetString("coins", "five");
  // The swap goes both ways, text over a number and a number over text, because a store that kept
  // the two types in separate places could leave the old value readable in one direction only.
  store->SetInt("name", 7);
  EXPECT_EQ(store->GetInt("coins", -1), -1);
  EXPECT_EQ(store->GetString("coins"), "five");
  EXPECT_EQ(store->GetInt("name"), 7);
  EXPECT_EQ(store->GetString("name", "none"), "none");
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreContractTest,
    ::testing::Values(StoreKind{"Memory", [](const fs::path&) { return std::make_unique<MemoryStore>(); }},
                      StoreKind{"Sqlite", [](const fs::path& dir) { return std::make_unique<SqliteStore>(dir); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- persistence ---------------------------------------------------------------------------------

TEST_F(StoreFileTest, ValuesSurviveARestartWithTheirTypes) {
  // One key with one value; isInt says which of number and text is the stored one, and the other
  // field is ignored.
  struct Case {
    std::string key;
    bool isInt;
    int number;
    std::string text;
  };
  // Strings with a nul inside are built with an explicit length: std::string("a\0b") would stop at
  // the nul and hold just "a", and the case would test nothing.
  const std::vector<Case> cases = {
      {"zero", true, 0, ""},
      {"min", true, INT_MIN, ""},
      {"max", true, INT_MAX, ""},
      {"negative", true, -42, ""},
      {"empty", false, 0, ""},
      {"unicode", false, 0, "Pédicure 💅 ネイル"},
      {"embedded nul", false, 0, std::string("a\0b", 3)},
      {"long", false, 0, std::string(20000, 'x')},
      // Keys are data, never SQL.
      {"x'); DROP TABLE prefs; --", false, 0, "still here"},
      {"", true, 9, ""},
      {std::string("k\0ey", 4), true, 3, ""},
  };
  {
    SqliteStore store(dir_);
    ASSERT_TRUE(store.IsPersistent());
    // Committed as text before the main batch, so the later SetInt has to change the type of a row
    // already on disk and not just of a value in memory.
    store.SetString("retyped", "text first");
    store.Commit();
    for (const Case& c : cases) {
      if (c.isInt) {
        store.SetInt(c.key, c.number);
      } else {
        store.SetString(c.key, c.text);
      }
    }
    store.SetInt("retyped", 11);
    store.Commit();
  }
  // The first store went out of scope above, so everything read from here on comes from the file.
  SqliteStore reopened(dir_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(reopened.HasKey(c.key));
    if (c.isInt) {
      // 1234 is none of the stored numbers and "default" none of the stored texts, so a lost row
      // cannot pass for a kept one, not even for "zero" or "empty".
      EXPECT_EQ(reopened.GetInt(c.key, 1234), c.number);
      EXPECT_EQ(reopened.GetString(c.key, "default"), "default");
    } else {
      EXPECT_EQ(reopened.GetString(c.key, "default"), c.text);
      EXPECT_EQ(reopened.GetInt(c.key, 1234), 1234);
    }
  }
  EXPECT_EQ(reopened.GetInt("retyped"), 11);
  EXPECT_EQ(reopened.GetString("retyped", "default"), "default");
  // Asks SQLite itself for the type, since the getters alone would not show how the row is stored.
  EXPECT_EQ(RawDb(File()).Text("SELECT typeof(value) FROM prefs WHERE key = 'retyped'"), "integer");
}

// Commit is the boundary of a frame. The second store opens while the first still has uncommitted
// changes, so it must see level 1 and neither of the new keys; after the commit a third store must
// see all three values together.
TEST_F(StoreFileTest, AFrameLandsWholeAtCommitAndNotBefore) {
  SqliteStore game(dir_);
  game.SetInt("level", 1);
  game.Commit();

  game.SetInt("level", 2);
  game.SetInt("coins", 30);
  game.SetString("nailShape", "almond");
  {
    // What a restarted process would find if this one were killed now.
    SqliteStore restarted(dir_);
    EXPECT_EQ(restarted.GetInt("level"), 1);
    EXPECT_FALSE(restarted.HasKey("coins"));
    EXPECT_FALSE(restarted.HasKey("nailShape"));
  }
  game.Commit();
  SqliteStore restarted(dir_);
  EXPECT_EQ(restarted.GetInt("level"), 2);
  EXPECT_EQ(restarted.GetInt("coins"), 30);
  EXPECT_EQ(restarted.GetString("nailShape"), "almond");
}

// A child process plays frames and reports each committed one; the parent kills it mid-run,
// three times in a row, each new child resuming from what the previous one left.
TEST_F(StoreFileTest, AKilledProcessResumesFromItsLastCommittedFrame) {
  // The frame the previous round's file ended on; each round must get beyond it.
  int resumeFrom = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The parent holds no open store here, because the one that checks a round is destroyed at the
    // end of the loop body. SQLite connections must not be carried across a fork.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      SqliteStore store(dir_);
      // Continues from the saved frame, so a round that lost the file's contents would start again
      // at 1. The upper bound only keeps the loop finite; the kill is expected long before it.
      for (int n = store.GetInt("frame") + 1; n < 100000000; ++n) {
        // The same number goes into three rows of one commit. If a kill could leave half a commit
        // behind, the rows would disagree afterwards.
        store.SetInt("frame", n);
        store.SetString("checkText", std::to_string(n));
        store.SetInt("check", n);
        store.Commit();
        // A commit that met a busy file stays pending and is not yet a committed frame.
        if (store.HasPendingWrites()) continue;
        // Sent only after the commit went through. A write this small to a pipe is atomic, so the
        // parent never reads half a number.
        if (write(fds[1], &n, sizeof n) != sizeof n) break;
      }
      _exit(0);
    }
    // The parent has to drop its copy of the write end: while one is open, the draining loop below
    // would never see end of file and would wait forever.
    close(fds[1]);
    int reported = 0;
    int lastReported = 0;
    // The count is tested before the read, so exactly 200 reports are taken and the 201st stays in
    // the pipe for the loop after the kill.
    for (int n; reported < 200 && read(fds[0], &n, sizeof n) == sizeof n; ++reported) lastReported = n;
    kill(pid, SIGKILL);
    // Reports already in the pipe were sent after their commit returned.
    for (int n; read(fds[0], &n, sizeof n) == sizeof n;) lastReported = n;
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Only a death by SIGKILL shows that the store was cut off in the middle of its work.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
    ASSERT_EQ(reported, 200);

    SqliteStore after(dir_);
    EXPECT_TRUE(after.IsPersistent());
    EXPECT_TRUE(after.MovedAsidePath().empty());
    const int frame = after.GetInt("frame");
    EXPECT_EQ(after.GetInt("check"), frame);
    EXPECT_EQ(after.GetString("checkText"), std::to_string(frame));
    // The file may be ahead of the reports but not behind: if the kill lands between a commit and
    // its report, the last report is 250 while the file already holds 251.
    EXPECT_GE(frame, lastReported);
    EXPECT_GT(lastReported, resumeFrom);
    resumeFrom = frame;
  }
}

// --- files that are not a valid store -------------------------------------------------------------

struct DamagedCase {
  const char* name;
  // Writes prefs.sqlite3 (and companions, if any) into the directory.
  std::function<void(const fs::path& file)> make;
  // Suffixes of the files beside the store that must move with it and keep their bytes; empty when
  // the case leaves none.
  std::vector<std::string> companions;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedStoreFileTest : public StoreFileTest, public ::testing::WithParamInterface<DamagedCase> {};

// The bytes of the file and its companions are read before the store opens, as they are the only
// proof afterwards that moving changed nothing. The store must then work at once under the old
// name, and a second opening must find it valid and move nothing.
TEST_P(DamagedStoreFileTest, IsMovedAsideUntouchedAndTheGameStartsFresh) {
  GetParam().make(File());
  const std::string original = ReadFile(File());
  std::vector<std::string> originalCompanions;
  for (const std::string& suffix : GetParam().companions) {
    originalCompanions.push_back(ReadFile(File().string() + suffix));
  }
  const std::set<std::string> before = FilesInDir();

  {
    SqliteStore store(dir_);
    ASSERT_TRUE(store.IsPersistent());
    const fs::path moved = store.MovedAsidePath();
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved.parent_path(), dir_);
    // rfind with position 0 matches only at the start of the name, so this is a prefix test; the
    // rest of the name is left open.
    EXPECT_EQ(moved.filename().string().rfind("prefs.sqlite3.damaged-", 0), 0u) << moved;
    EXPECT_EQ(ReadFile(moved), original);
    for (size_t i = 0; i < GetParam().companions.size(); ++i) {
      EXPECT_EQ(ReadFile(moved.string() + GetParam().companions[i]), originalCompanions[i]);
      // The fresh store runs in WAL from its first commit: a companion there is its own.
      const std::string left = File().string() + GetParam().companions[i];
      if (fs::exists(left)) {
        EXPECT_NE(ReadFile(left), originalCompanions[i]);
      }
    }
    // Nothing the old file held leaks into the fresh store.
    EXPECT_FALSE(store.HasKey("coins"));
    // A single line has to name both the new path and the old one, so that a player can find the
    // file again.
    const std::vector<std::string> told = LogLinesWith(moved.string());
    ASSERT_EQ(told.size(), 1u) << LogText();
    EXPECT_NE(told[0].find(File().string()), std::string::npos);

    store.SetInt("coins", 3);
    store.Commit();
  }
  // Every file that was there still is, under its new name.
  std::set<std::string> after = FilesInDir();
  for (const std::string& name : before) {
    // The store's own names are skipped because they now belong to the fresh store; their old
    // contents were compared above. Files that merely lay beside it, such as other.sqlite3, must
    // keep their names.
    if (name.rfind(SqliteStore::kFileName, 0) == 0) continue;
    EXPECT_TRUE(after.contains(name)) << name;
  }
  SqliteStore reopened(dir_);
  EXPECT_TRUE(reopened.MovedAsidePath().empty());
  EXPECT_EQ(reopened.GetInt("coins"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreFileTest,
    ::testing::Values(
        DamagedCase{"Garbage",
                    [](const fs::path& file) {
                      // Fixed seeds give the same bytes on every run, and a different seed per
                      // file lets the comparison notice companions that were mixed up.
                      WriteFile(file, Garbage(5000, 1));
                      WriteFile(file.string() + "-wal", Garbage(300, 2));
                      WriteFile(file.string() + "-shm", Garbage(300, 3));
                    },
                    {"-wal", "-shm"}},
        DamagedCase{"ForeignDatabase",
                    [](const fs::path& file) {
                      // A sound SQLite database that simply has no prefs table; coins is a column
                      // here, not a key.
                      MakeRawFile(file, {"CREATE TABLE scores(player TEXT, coins INTEGER)", "INSERT INTO scores VALUES('Ann', 90)"});
                    },
                    {}},
        DamagedCase{"PrefsWithOtherColumns",
                    [](const fs::path& file) {
                      MakeRawFile(file, {"CREATE TABLE prefs(name TEXT, data INTEGER, extra)", "INSERT INTO prefs VALUES('coins', 4, 1)"});
                    },
                    {}},
        // A typed value column would turn stored strings of digits into numbers.
        DamagedCase{"PrefsValueColumnWithAffinity",
                    [](const fs::path& file) {
                      // With NUMERIC affinity SQLite would store the text '123' as the integer
                      // 123, and GetString would then no longer find a string.
                      MakeRawFile(file, {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value NUMERIC)", "INSERT INTO prefs VALUES('coins', 4)"});
                    },
                    {}},
        // Every page well formed, so the quick check passes; but the key index misses the rows,
        // and an upsert would add a second row for a key.
        DamagedCase{"IndexMissingRows",
                    [](const fs::path& file) {
                      // The temporary table keeps the old page numbers, so the second row is not
                      // updated from the first one's new value: roots 3 and 5 become 5 and 3. As
                      // spare is empty, the key index of prefs then points at an index without
                      // entries while the table still has two rows. SQLite refuses the update of
                      // sqlite_master unless writable_schema is on.
                      MakeRawFile(file, {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", "INSERT INTO prefs VALUES('coins', 4)",
                                         "INSERT INTO prefs VALUES('name', 'Ann')", "CREATE TABLE spare(k TEXT PRIMARY KEY)",
                                         "CREATE TEMP TABLE roots AS SELECT name, rootpage FROM sqlite_master WHERE name IN "
                                         "('sqlite_autoindex_prefs_1', 'sqlite_autoindex_spare_1')",
                                         "PRAGMA writable_schema=ON",
                                         // The two indexes swap their pages.
                                         "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM temp.roots r WHERE r.name <> "
                                         "sqlite_master.name) WHERE name IN ('sqlite_autoindex_prefs_1', 'sqlite_autoindex_spare_1')",
                                         "PRAGMA writable_schema=OFF"});
                      // A new connection reads the altered schema from the file, where the one
                      // that made the change might still work from its cached copy.
                      ASSERT_EQ(RawDb(file).Text("PRAGMA quick_check"), "ok") << "the quick check misses it";
                    },
                    {}},
        // A -wal left by a killed game beside a file that is no longer the one it belongs to (a
        // backup copied back): the other file's pages would be replayed into this one.
        DamagedCase{"WalFromAnotherFile",
                    [](const fs::path& file) {
                      const fs::path other = file.parent_path() / "other.sqlite3";
                      MakeRawFile(other, {"PRAGMA journal_mode=WAL", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
                                          "INSERT INTO prefs VALUES('GAME_LEVEL', 7)", "INSERT INTO prefs VALUES('coins', 500)"});
                      {
                        RawDb killed(other);
                        // Without automatic checkpoints, and with the one at close switched off
                        // below, the two updates stay in the -wal: other.sqlite3 itself still says
                        // 7 and 500, and only its log says 8 and 600.
                        killed.Exec("PRAGMA wal_autocheckpoint=0");
                        killed.Exec("UPDATE prefs SET value = 8 WHERE key = 'GAME_LEVEL'");
                        killed.Exec("UPDATE prefs SET value = 600 WHERE key = 'coins'");
                        sqlite3_db_config(killed.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                      }
                      // This file never has a coins key, so finding one in the opened store would
                      // mean that rows of the other file had come in through the log. Closing the
                      // connection normally removes its own -wal, which leaves the name free for
                      // the copy.
                      MakeRawFile(file, {"PRAGMA journal_mode=WAL", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
                                         "INSERT INTO prefs VALUES('isSound', 1)", "INSERT INTO prefs VALUES('best_score_key', 40)",
                                         "INSERT INTO prefs VALUES('MANICURE_STEP', 3)", "INSERT INTO prefs VALUES('PEDICURE_STEP', 1)",
                                         "INSERT INTO prefs VALUES('FINGER_1_COLOR', 5)"});
                      fs::copy_file(other.string() + "-wal", file.string() + "-wal");
                      fs::remove(other.string() + "-wal");
                      fs::remove(other.string() + "-shm");
                    },
                    {"-wal"}},
        DamagedCase{"ValidStoreWithCorruptPages",
                    [](const fs::path& file) {
                      std::vector<std::string> sql = {"BEGIN", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"};
                      // About 400 rows of 100 bytes spread the table over many pages; one
                      // transaction around them avoids a sync for each insert.
                      for (int i = 0; i < 400; ++i) {
                        sql.push_back("INSERT INTO prefs VALUES('coins" + std::to_string(i) + "', '" +
                                      std::string(100, 'v') + "')");
                      }
                      sql.push_back("COMMIT");
                      MakeRawFile(file, sql);
                      std::string bytes = ReadFile(file);
                      // The garbage covers bytes 8192 to 16383, so the file must be longer than
                      // 16384 for the overwrite to stay inside it and keep its size. The header
                      // and schema at the start remain readable, and the damage sits further in.
                      ASSERT_GT(bytes.size(), 4u * 4096);
                      bytes.replace(2 * 4096, 2 * 4096, Garbage(2 * 4096, 4));
                      WriteFile(file, bytes);
                      WriteFile(file.string() + "-wal", Garbage(1000, 5));
                    },
                    {"-wal"}}),
    [](const auto& info) { return std::string(info.param.name); });

// No file and an empty one alike make a new store: in WAL from its first commit, keeping what
// is committed, nothing set aside.
TEST_F(StoreFileTest, AMissingOrEmptyFileIsANewStore) {
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "an empty file" : "no file");
    // The second pass must not find the store made by the first, nor a log that belongs to it.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(File().string() + suffix);
    if (empty) WriteFile(File(), "");
    {
      SqliteStore store(dir_);
      EXPECT_TRUE(store.IsPersistent());
      EXPECT_TRUE(store.MovedAsidePath().empty());
      store.SetString("name", "Ann");
      store.Commit();
    }
    for (const std::string& name : FilesInDir()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    // WAL mode is recorded in the file itself, so a separate connection that asks without setting
    // anything sees what the store chose.
    EXPECT_EQ(RawDb(File()).Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(SqliteStore(dir_).GetString("name"), "Ann");
  }
}

// --- rows written by someone else -----------------------------------------------------------------

TEST_F(StoreFileTest, IntegersBeyondIntRangeReadClampedAndStayAsStored) {
  // A 64-bit number as another program may store it, and the int the store must return for it.
  struct Case {
    const char* key;
    std::int64_t stored;
    int expected;
  };
  // The cases lie where a plain cast would go wrong: 2147483648, one above INT_MAX, would turn
  // into INT_MIN, and 1 << 40 into 0, as its low 32 bits are all zero. INT_MAX is widened before
  // the addition, which would otherwise overflow.
  const Case cases[] = {
      {"above", std::int64_t{1} << 40, INT_MAX},
      {"justAbove", std::int64_t{INT_MAX} + 1, INT_MAX},
      {"below", -(std::int64_t{1} << 40), INT_MIN},
      {"lowest", INT64_MIN, INT_MIN},
  };
  std::vector<std::string> sql = {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"};
  for (const Case& c : cases) {
    sql.push_back("INSERT INTO prefs VALUES('" + std::string(c.key) + "', " + std::to_string(c.stored) + ")");
  }
  MakeRawFile(File(), sql);
  {
    SqliteStore store(dir_);
    EXPECT_TRUE(store.MovedAsidePath().empty());
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      EXPECT_TRUE(store.HasKey(c.key));
      EXPECT_EQ(store.GetInt(c.key, 5), c.expected);
      EXPECT_EQ(store.GetString(c.key, "none"), "none");
    }
    // A commit that has something to write, but not these keys: clamping applies to reading only,
    // and the full numbers must still be in the file.
    store.SetInt("other", 1);
    store.Commit();
  }
  RawDb raw(File());
  for (const Case& c : cases) {
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = '" + std::string(c.key) + "'"), std::to_string(c.stored));
  }
}

TEST_F(StoreFileTest, OtherStoredTypesReadAsAbsentAndStayUntilWritten) {
  // The literal is pasted into the SQL unquoted, so that SQLite gives it its own type; the last
  // field is what typeof() then reports.
  struct Case {
    const char* key;
    const char* literal;
    const char* type;
  };
  const Case cases[] = {{"real", "1.5", "real"}, {"blob", "x'00ff'", "blob"}, {"null", "NULL", "null"}};
  std::vector<std::string> sql = {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"};
  for (const Case& c : cases) {
    sql.push_back("INSERT INTO prefs VALUES('" + std::string(c.key) + "', " + c.literal + ")");
  }
  MakeRawFile(File(), sql);
  {
    SqliteStore store(dir_);
    EXPECT_TRUE(store.MovedAsidePath().empty());
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      // Unlike a number out of range, a type the store has no getter for counts as no key at all,
      // although its row is kept.
      EXPECT_FALSE(store.HasKey(c.key));
      EXPECT_EQ(store.GetInt(c.key, 7), 7);
      EXPECT_EQ(store.GetString(c.key, "none"), "none");
    }
    store.SetInt("other", 1);
    store.Commit();
    for (const Case& c : cases) {
      EXPECT_EQ(RawDb(File()).Text("SELECT typeof(value) FROM prefs WHERE key = '" + std::string(c.key) + "'"), c.type);
    }
    // An explicit write is the one thing that may replace such a row, and it must replace the type
    // along with the value.
    store.SetInt("real", 4);
    store.Commit();
  }
  EXPECT_EQ(RawDb(File()).Text("SELECT typeof(value) || ':' || value FROM prefs WHERE key = 'real'"), "integer:4");
  EXPECT_EQ(SqliteStore(dir_).GetInt("real"), 4);
}

// --- failures of the environment ----------------------------------------------------------------

// A file-size limit makes the disk refuse the write, as a full disk would. It runs in a child so
// the limit stays out of the test process.
TEST_F(StoreFileTest, AFailedWriteKeepsTheChangesAndIsLoggedOncePerStreak) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // By default SIGXFSZ ends the process at the limit; when it is ignored, the write fails with
    // an error that the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    // Assertions in the child would not reach the parent's test result, so each failed check sets
    // a bit and the sum becomes the exit status: 5 would mean 1 and 4.
    int faults = 0;
    {
      SqliteStore store(dir_);
      store.SetInt("coins", 1);
      store.Commit();
      rlimit normal{};
      getrlimit(RLIMIT_FSIZE, &normal);
      // Only the soft limit is lowered. The hard one stays as it was, which lets the process raise
      // the soft one again without privileges.
      rlimit tight = normal;
      tight.rlim_cur = 256 * 1024;
      setrlimit(RLIMIT_FSIZE, &tight);
      // 1,048,576 bytes against a limit of 262,144, so the commit cannot fit. The small change to
      // coins waits in the same batch and must be neither lost nor written alone.
      store.SetString("album", std::string(1 << 20, 'p'));
      store.SetInt("coins", 2);
      // Three failures in a row make one streak, for which the parent expects a single log line,
      // plus one more when saving works again.
      for (int frame = 0; frame < 3; ++frame) store.Commit();
      if (!store.HasPendingWrites()) faults |= 1;
      if (store.GetInt("coins") != 2) faults |= 2;
      setrlimit(RLIMIT_FSIZE, &normal);
      store.Commit();
      if (store.HasPendingWrites()) faults |= 4;
    }
    _exit(faults);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: committed past the limit, 2: lost the value, 4: did not recover";
  EXPECT_EQ(LogLinesWith("Could not save").size(), 1u) << LogText();
  EXPECT_EQ(LogLinesWith("works again").size(), 1u) << LogText();
  SqliteStore restarted(dir_);
  EXPECT_EQ(restarted.GetInt("coins"), 2);
  EXPECT_EQ(restarted.GetString("album").size(), size_t{1} << 20);
}

// The checkpointer (or another program) holding the file for a moment delays a frame's writes;
// they go out whole with a later commit.
TEST_F(StoreFileTest, ABusyFileDelaysTheCommitWithoutLosingIt) {
  SqliteStore store(dir_);
  {
    RawDb other(File());
    // Takes the write lock without changing anything, so the store's commit finds the file busy
    // while the file's contents stay the same.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store.SetInt("coins", 10);
    store.SetString("name", "Ann");
    store.Commit();
    EXPECT_TRUE(store.HasPendingWrites());
    // The pending value is still what the game reads, even though the file does not have it yet.
    EXPECT_EQ(store.GetInt("coins"), 10);
    other.Exec("ROLLBACK");
  }
  store.Commit();
  EXPECT_FALSE(store.HasPendingWrites());
  SqliteStore restarted(dir_);
  EXPECT_EQ(restarted.GetInt("coins"), 10);
  EXPECT_EQ(restarted.GetString("name"), "Ann");
}

TEST_F(StoreFileTest, AnUnusableDirectoryFallsBackToMemory) {
  // A plain file where a parent directory should be makes creating the data directory fail for
  // root as well, which permission bits would not.
  WriteFile(dir_ / "not-a-dir", "keep me");
  const fs::path dataDir = dir_ / "not-a-dir" / "data";
  SqliteStore store(dataDir);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(LogLinesWith(dataDir.string()).size(), 1u) << LogText();
  store.SetInt("coins", 3);
  store.Commit();
  EXPECT_EQ(store.GetInt("coins"), 3);
  // The fallback must not clear the way by replacing the file that blocks the path.
  EXPECT_EQ(ReadFile(dir_ / "not-a-dir"), "keep me");
}

}  // namespace
}  // namespace engine
