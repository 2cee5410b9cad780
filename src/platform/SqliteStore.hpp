#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/Store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent store: DATA_DIR/prefs.sqlite3, one table prefs(key TEXT PRIMARY KEY, value) whose
// value is an SQLite INTEGER or TEXT; the stored type decides which getter sees it.
//
// Contract:
// - Every row is loaded at construction; reads never touch SQLite.
// - Writes change memory at once; Commit() (once per frame, from the loop) writes the keys changed
//   since the last successful commit in one transaction, so a frame lands whole or not at all and
//   a killed process resumes from its last committed frame.
// - A file that is not a valid store is renamed aside (prefs.sqlite3.damaged-<time>, with its
//   -wal/-shm companions), never deleted; one log line says where it went; the store starts empty.
//   Valid: a prefs table with those two columns, also a STRICT one (value ANY) or one without
//   rowids. Not valid: anything the full integrity check finds (an index missing rows, a -wal left
//   from another file), another schema, and a FIFO, directory or device in place of the file or
//   of its companions (nothing is ever opened that could block).
// - A key column that compares keys by another collation (NOCASE) would let "Coins" overwrite
//   "coins": the table is rebuilt with plain comparison, every row kept.
// - When the directory or file cannot be opened for writing (read-only directory or mount, full
//   disk, a lock held by another program) the store runs from memory only (IsPersistent() is
//   false) after one log line, and SaveProblem() tells the player. Whatever can be read is still
//   served, from a copy if the file cannot be read in place. A lock held at start-up is waited for
//   a moment, then opening is retried every few seconds; once it succeeds, saving goes on (and a
//   file that could not even be read at start-up is read then, and shown from the next scene
//   load on, the session's writes on top of fresh defaults being dropped, not saved over it).
// - A failed commit keeps the keys pending for the next frame and is logged once per streak (a
//   file that is merely busy, only once it stays busy for a while); while it lasts, SaveProblem()
//   says so.
// - Rows of other stored types (REAL, BLOB, NULL) read as absent and stay untouched unless the
//   key is written; an INTEGER beyond int range reads clamped.
// - WAL checkpoints (the only step that waits for the disk) run on a background thread, so no
//   frame pays for them.
// Not thread-safe: the frame loop owns it.
class SqliteStore : public Store {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // How long a lock held by another program is waited for.
  struct Patience {
    // At start-up, before running from memory.
    std::chrono::milliseconds startUp{2000};
    // Between tries to open the file afterwards.
    std::chrono::milliseconds retryEvery{2000};
  };

  // Never throws; see IsPersistent() for whether writes reach the disk.
  explicit SqliteStore(const std::filesystem::path& dataDir) : SqliteStore(dataDir, Patience{}) {}
  SqliteStore(const std::filesystem::path& dataDir, Patience patience);
  // Commits whatever is still pending, so writes made after the last frame survive a clean exit.
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int GetInt(const std::string& key, int defaultValue = 0) const override;
  void SetInt(const std::string& key, int value) override;
  bool HasKey(const std::string& key) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
  void SetString(const std::string& key, const std::string& value) override;
  void Commit() override;
  std::string SaveProblem() const override;
  void BeforeSceneLoad() override;

  // False when the store fell back to memory (unwritable directory or file, or a damaged file
  // that could not be moved aside).
  bool IsPersistent() const { return db_ != nullptr; }
  const std::filesystem::path& FilePath() const { return path_; }
  // True while writes wait for a commit that succeeds (after a failed or busy commit, or between
  // a write and the next Commit()).
  bool HasPendingWrites() const { return !dirty_.empty(); }
  // Where a damaged file was moved at open; empty when nothing was moved.
  const std::filesystem::path& MovedAsidePath() const { return movedAside_; }

 private:
  // INTEGER rows keep their full 64-bit value so a row written by someone else is not narrowed
  // unless the game writes the key.
  using Value = std::variant<std::int64_t, std::string>;
  struct Entry {
    Value value;
    bool dirty = false;
  };
  using Map = std::unordered_map<std::string, Entry>;

  // Busy: another connection holds a lock; Unavailable: anything else about the environment.
  enum class OpenResult { Ok, Damaged, Busy, Unavailable };
  // What a failed SQLite step says: damaged content, a lock, or the environment.
  static OpenResult Classify(int rc);

  // Opens the file, or moves a damaged one aside and starts afresh; runs from memory when neither
  // works. `startUp`: a busy file is waited for a moment.
  void Open(bool startUp);
  // Opens `file`, validates it and loads its rows into `into`; read-only opens only load.
  OpenResult TryOpen(const std::filesystem::path& file, bool readOnly, Map& into, std::string& reason);
  OpenResult CheckSchema(bool readOnly, std::string& reason);
  OpenResult RebuildKeyColumn(std::string& reason);
  OpenResult LoadRows(Map& into, std::string& reason);
  // The rows of a file that cannot be opened in place (a WAL file in a read-only directory): read
  // from a copy in the temporary directory.
  bool ReadCopy(Map& into);
  // From memory: opening is tried again now and then.
  void RetryOpen();
  bool Prepare(std::string& reason);
  bool MoveAside(std::string& error);
  void Close();
  void Set(const std::string& key, Value value);
  // Returns the SQLite result code (SQLITE_OK on success).
  int WriteDirty(std::string& error);

  class Checkpointer;
  static int OnWalCommit(void* self, sqlite3* db, const char* schema, int walPages);

  std::filesystem::path path_;
  Patience patience_;
  std::filesystem::path movedAside_;
  // Why the store runs from memory (for the player); empty while it saves.
  std::string unavailable_;
  bool retryOpen_ = false;
  std::chrono::steady_clock::time_point nextRetry_;
  // The file could not be read when the session started: its rows, once read, wait here for the
  // next scene load, and nothing is saved until then.
  bool readAtStart_ = true;
  std::optional<Map> reload_;
  std::string failure_;
  std::unique_ptr<Checkpointer> checkpointer_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  Map values_;
  // Node pointers stay valid across rehashing, and no key is ever erased.
  std::vector<Map::value_type*> dirty_;
  // Start of the current streak of failed commits; meaningful while failing_.
  std::chrono::steady_clock::time_point failingSince_;
  bool failing_ = false;
  bool failureReported_ = false;
};

}  // namespace engine
