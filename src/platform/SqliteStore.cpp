#include "platform/SqliteStore.hpp"

#include <algorithm>
#include <cctype>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/Log.hpp"
#include "platform/SafeFiles.hpp"

namespace engine {
namespace {

// Runs one statement and hands every result row to onRow. Returns the SQLite result code of the
// failure, or SQLITE_OK.
int Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow = {}) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (onRow) onRow(stmt);
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  const int bytes = sqlite3_column_bytes(stmt, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes)) : std::string();
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// SQLite's column affinity rules, in their order of precedence. The value column must keep
// whatever type is bound (no affinity), or integers written as text would come back as numbers.
enum class Affinity { Integer, Text, Blob, Real, Numeric };
Affinity AffinityOf(const std::string& declaredType) {
  const std::string t = Upper(declaredType);
  auto has = [&t](const char* part) { return t.find(part) != std::string::npos; };
  if (has("INT")) return Affinity::Integer;
  if (has("CHAR") || has("CLOB") || has("TEXT")) return Affinity::Text;
  if (has("BLOB") || t.empty()) return Affinity::Blob;
  if (has("REAL") || has("FLOA") || has("DOUB")) return Affinity::Real;
  return Affinity::Numeric;
}

// Only these say something about the file's content; every other failure (locks, permissions,
// I/O, a full disk) is about the environment, and the file must be left where it is.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Another connection holds a lock the step needs.
bool IsBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string Describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db) {
    const std::string detail = sqlite3_errmsg(db);
    if (!detail.empty() && detail != text) text += ": " + detail;
  }
  return text;
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// SQLite would treat a -wal or -shm beside an unreadable file as its own and reset them; checking
// the header first keeps a foreign file and its companions byte for byte as they were.
bool HasForeignHeader(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  char header[16] = {};
  in.read(header, sizeof header);
  const std::streamsize got = in.gcount();
  return got > 0 && (got < 16 || std::memcmp(header, "SQLite format 3", 16) != 0);
}

// Why `dir` cannot take the save file, in the words a player knows: SQLite's own reason names
// what failed (a -shm that could not be made), not why.
std::string PlayerReason(const std::filesystem::path& dir, const std::string& reason) {
  struct statvfs disk {};
  if (::statvfs(dir.c_str(), &disk) == 0) {
    if (disk.f_flag & ST_RDONLY) return "the save folder is read-only";
    if (static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < 64u * 1024u) return "the disk is full";
  }
  if (::access(dir.c_str(), W_OK) != 0) return "the save folder is read-only";
  auto has = [&reason](const char* part) { return reason.find(part) != std::string::npos; };
  if (has("readonly") || has("read-only")) return "the save folder is read-only";
  if (has("full")) return "the disk is full";
  if (has("unable to open")) return "the save folder cannot be written";
  return "the save file cannot be written (" + reason + ")";
}

// WAL pages after which a checkpoint is requested; small enough that the WAL replay after a
// killed session stays well under a millisecond.
constexpr int kCheckpointPages = 500;
// A checkpoint holds the writer's lock for one disk sync at most; far longer means someone else.
constexpr std::chrono::seconds kBusyBeforeReport{2};

}  // namespace

// Folds the WAL back into the database on its own connection and thread. PASSIVE never takes the
// writer's lock, so frame commits go on while it copies and waits for the disk.
class SqliteStore::Checkpointer {
 public:
  explicit Checkpointer(std::filesystem::path path) : path_(std::move(path)), thread_([this] { Run(); }) {}
  ~Checkpointer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  // Called on the frame thread after a commit; costs a lock and a notify.
  void Request() {
    {
      std::lock_guard lock(mutex_);
      requested_ = true;
    }
    wake_.notify_one();
  }

 private:
  void Run() {
    sqlite3* db = nullptr;
    bool failing = false;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || requested_; });
      if (stop_) break;
      requested_ = false;
      lock.unlock();
      // Opened on first use, so start-up never pays for a second connection.
      int rc = SQLITE_OK;
      if (!db) {
        rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // A connection learns that the file is in WAL mode only by reading it; until then a
        // checkpoint silently does nothing.
        if (rc == SQLITE_OK) rc = Query(db, "SELECT count(*) FROM sqlite_master");
      }
      if (rc == SQLITE_OK) rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      if (rc == SQLITE_OK) {
        // PASSIVE alone never lets the WAL start over while frames keep coming faster than the
        // disk syncs (headless runs), so it would grow without bound. RESTART takes the writer's
        // lock only for the few frames committed meanwhile; a frame that meets it stays pending
        // for one more frame.
        rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
      }
      // Busy means the frame thread was writing: the next commit asks again.
      if ((rc & 0xff) == SQLITE_BUSY) rc = SQLITE_OK;
      if (rc != SQLITE_OK && !failing) {
        // Nothing is lost: the commits are in the WAL, which only grows until this succeeds.
        Log::Write("Could not fold the save file's log into " + path_.string() + " (" + Describe(db, rc) +
                   "); will retry.");
      }
      failing = rc != SQLITE_OK;
      if (failing) {
        // A fresh connection next time, in case this one is what went wrong.
        sqlite3_close_v2(db);
        db = nullptr;
      }
      lock.lock();
    }
    lock.unlock();
    sqlite3_close_v2(db);
  }

  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stop_ = false;
  // Last: starts after every other member is ready.
  std::thread thread_;
};

int SqliteStore::OnWalCommit(void* self, sqlite3*, const char*, int walPages) {
  auto* store = static_cast<SqliteStore*>(self);
  if (walPages >= kCheckpointPages && store->checkpointer_) store->checkpointer_->Request();
  return SQLITE_OK;
}

SqliteStore::OpenResult SqliteStore::Classify(int rc) {
  if (IsDamage(rc)) return OpenResult::Damaged;
  return IsBusy(rc) ? OpenResult::Busy : OpenResult::Unavailable;
}

SqliteStore::SqliteStore(const std::filesystem::path& dataDir, Patience patience)
    : path_(dataDir / kFileName), patience_(patience) {
  Open(/*startUp=*/true);
}

void SqliteStore::Open(bool startUp) {
  std::string reason;
  Map rows;
  OpenResult result = TryOpen(path_, /*readOnly=*/false, rows, reason);
  // Another program holding the file for a moment (a backup, a second copy of the game closing)
  // is waited for at start-up, so the player meets their progress, not a warning.
  const auto giveUp = std::chrono::steady_clock::now() + patience_.startUp;
  while (startUp && result == OpenResult::Busy && std::chrono::steady_clock::now() < giveUp) {
    Close();
    rows.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    result = TryOpen(path_, /*readOnly=*/false, rows, reason);
  }
  if (result == OpenResult::Damaged) {
    Close();
    rows.clear();
    std::string moveError;
    if (!MoveAside(moveError)) {
      Log::Write("The saved data in " + path_.string() + " is damaged (" + reason +
                 ") and could not be moved aside (" + moveError +
                 "); the file is left as it is and this session's progress will not be saved.");
      unavailable_ = "the save file is damaged and could not be moved aside";
      return;
    }
    Log::Write("The saved data in " + path_.string() + " could not be read (" + reason + "); it was moved to " +
               movedAside_.string() + " and the game starts with fresh data.");
    reason.clear();
    result = TryOpen(path_, /*readOnly=*/false, rows, reason);
    // A brand-new file that reads as damaged means the environment is broken, not the data.
    if (result == OpenResult::Damaged) result = OpenResult::Unavailable;
  }
  if (result != OpenResult::Ok) {
    Close();
    if (startUp) {
      // Serve what is there even if it cannot be written, so the player sees their progress.
      if (rows.empty()) {
        std::string ignored;
        if (TryOpen(path_, /*readOnly=*/true, rows, ignored) != OpenResult::Ok) {
          Close();
          rows.clear();
          readAtStart_ = !std::filesystem::exists(path_) || ReadCopy(rows);
        }
        Close();
      }
      values_ = std::move(rows);
      Log::Write("Cannot save to " + path_.string() + " (" + reason +
                 "); the game runs on, but this session's progress will not be saved.");
      unavailable_ = result == OpenResult::Busy ? "another program is using the save file" : PlayerReason(path_.parent_path(), reason);
    }
    retryOpen_ = true;
    nextRetry_ = std::chrono::steady_clock::now() + patience_.retryEvery;
    return;
  }
  if (startUp) {
    values_ = std::move(rows);
  } else if (!readAtStart_) {
    reload_ = std::move(rows);
  }
  unavailable_.clear();
  retryOpen_ = false;
  try {
    checkpointer_ = std::make_unique<Checkpointer>(path_);
    // Replaces SQLite's own checkpoint-on-commit, which would wait for the disk inside a frame.
    sqlite3_wal_hook(db_, &SqliteStore::OnWalCommit, this);
  } catch (const std::system_error& e) {
    // No thread to spare: SQLite then folds the log in itself, inside a commit now and then.
    Log::Write(std::string("The save file's log is folded in during frames (no thread could be started: ") + e.what() + ")");
  }
}

void SqliteStore::RetryOpen() {
  const auto now = std::chrono::steady_clock::now();
  if (!retryOpen_ || now < nextRetry_) return;
  Open(/*startUp=*/false);
  if (!db_) return;
  Log::Write("The save file " + path_.string() + " can be written again; " +
             (reload_ ? std::string("the saved progress is shown from the next scene on.") : "progress is saved from now on."));
}

void SqliteStore::BeforeSceneLoad() {
  if (!reload_) return;
  // The rows the file held replace what this session built on fresh defaults.
  values_ = std::move(*reload_);
  reload_.reset();
  readAtStart_ = true;
  dirty_.clear();
}

std::string SqliteStore::SaveProblem() const {
  if (!db_) return "Progress is not being saved: " + (unavailable_.empty() ? std::string("the save file cannot be used") : unavailable_) + ".";
  if (reload_) return "Your saved progress comes back when this visit ends.";
  if (failureReported_) return "Progress is not being saved right now (" + failure_ + "); the game keeps trying.";
  return {};
}

bool SqliteStore::ReadCopy(Map& into) {
  namespace fs = std::filesystem;
  Close();
  std::error_code ec;
  const fs::path dir = fs::temp_directory_path(ec) / ("nail-salon-read-" + std::to_string(::getpid()));
  if (ec || !fs::create_directories(dir, ec)) return false;
  bool read = false;
  const fs::path copy = dir / kFileName;
  fs::copy_file(path_, copy, ec);
  if (!ec && NonRegularKind(path_.string() + "-wal").empty()) fs::copy_file(path_.string() + "-wal", copy.string() + "-wal", ec);
  ec.clear();
  std::string ignored;
  read = TryOpen(copy, /*readOnly=*/false, into, ignored) == OpenResult::Ok;
  Close();
  fs::remove_all(dir, ec);
  if (!read) into.clear();
  return read;
}

SqliteStore::~SqliteStore() {
  // Stopped first so that the last commit cannot meet its lock.
  checkpointer_.reset();
  retryOpen_ = false;
  Commit();
  Close();
}

SqliteStore::OpenResult SqliteStore::TryOpen(const std::filesystem::path& file, bool readOnly, Map& into,
                                             std::string& reason) {
  // Nothing that could block (a FIFO) or is not ours to open (a device) is opened; it is moved
  // aside like a damaged file, companions included.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path part = file.string() + suffix;
    if (const std::string kind = NonRegularKind(part); !kind.empty()) {
      reason = part.filename().string() + " is " + kind + ", not a file";
      return OpenResult::Damaged;
    }
  }
  if (HasForeignHeader(file)) {
    reason = "the file is not a database";
    return OpenResult::Damaged;
  }
  const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                    SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    reason = Describe(db_, rc);
    return Classify(rc);
  }
  sqlite3_extended_result_codes(db_, 1);
  // Until the file is known to be ours, closing must not fold its WAL into it: a damaged file is
  // moved aside as it was found.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Another instance of the game may be committing; give it a moment at start-up only.
  sqlite3_busy_timeout(db_, 100);

  // The full check also matches every index against its table, which the quick check does not: an
  // index missing rows, or a -wal left from another file replayed into this one, pass the quick
  // check and would then let an upsert add a second row for a key. The store holds a few
  // kilobytes, so this costs well under a millisecond.
  std::string verdict;
  rc = Query(db_, "PRAGMA integrity_check(1)", [&verdict](sqlite3_stmt* s) { verdict = ColumnText(s, 0); });
  if (rc != SQLITE_OK) {
    reason = Describe(db_, rc);
    return Classify(rc);
  }
  if (verdict != "ok") {
    reason = "integrity check: " + verdict;
    return OpenResult::Damaged;
  }

  OpenResult result = CheckSchema(readOnly, reason);
  if (result != OpenResult::Ok) return result;
  result = LoadRows(into, reason);
  if (result != OpenResult::Ok || readOnly) return result;

  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    reason = "the file is read-only";
    return OpenResult::Unavailable;
  }
  std::string mode;
  rc = Query(db_, "PRAGMA journal_mode=WAL", [&mode](sqlite3_stmt* s) { mode = ColumnText(s, 0); });
  if (rc != SQLITE_OK) {
    reason = Describe(db_, rc);
    return Classify(rc);
  }
  if (Upper(mode) != "WAL") {
    // Still atomic through the rollback journal, only slower per frame.
    Log::Write("The save file " + path_.string() + " runs in journal mode '" + mode + "' instead of WAL.");
  }
  // In WAL mode NORMAL skips the fsync on every commit but never corrupts the file: a killed
  // process loses nothing committed (the WAL is in the OS cache), and a power cut can lose only
  // the last few frames, never leave a frame half written. FULL would fsync every frame, which
  // costs milliseconds on ordinary disks and phones, far past a frame's budget.
  Query(db_, "PRAGMA synchronous=NORMAL");
  // From here on a busy lock must not stall a frame: the commit fails, the keys stay pending.
  sqlite3_busy_timeout(db_, 0);

  if (!Prepare(reason)) return OpenResult::Unavailable;
  return OpenResult::Ok;
}

// A file is ours when it has a well-formed prefs table, or no tables at all (then it is made).
// Other tables beside a valid prefs table are left alone: a later version may keep more there.
SqliteStore::OpenResult SqliteStore::CheckSchema(bool readOnly, std::string& reason) {
  std::string prefsType;
  int otherTables = 0;
  int rc = Query(db_, "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                 [&](sqlite3_stmt* s) {
                   const std::string type = ColumnText(s, 0);
                   // Names are case-insensitive in SQL, so "PREFS" would collide with ours.
                   if (Upper(ColumnText(s, 1)) == "PREFS") {
                     prefsType = type;
                   } else if (type == "table") {
                     ++otherTables;
                   }
                 });
  if (rc != SQLITE_OK) {
    reason = Describe(db_, rc);
    return Classify(rc);
  }
  if (prefsType.empty()) {
    if (otherTables > 0) {
      reason = "it is a database of something else: no prefs table, " + std::to_string(otherTables) + " other table(s)";
      return OpenResult::Damaged;
    }
    if (readOnly) return OpenResult::Ok;
    // A new, empty file is ours: it is made straight into the WAL it will run in, with no flush
    // to the disk. Made through the rollback journal and then turned to WAL, it took eight
    // flushes, tens of milliseconds of a first start on a phone's storage. A power cut in these
    // moments can only spoil a file with nothing in it, which the next start sets aside and makes
    // again; the open sets the lasting level of safety before anything is kept in it.
    Query(db_, "PRAGMA synchronous=OFF");
    Query(db_, "PRAGMA journal_mode=WAL");
    rc = Query(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    if (rc != SQLITE_OK) {
      reason = Describe(db_, rc);
      return Classify(rc);
    }
    return OpenResult::Ok;
  }
  if (prefsType != "table") {
    reason = "prefs is a " + prefsType + ", not a table";
    return OpenResult::Damaged;
  }

  struct Column {
    std::string name, type;
    int pk;
  };
  std::vector<Column> columns;
  rc = Query(db_, "PRAGMA table_info(prefs)", [&columns](sqlite3_stmt* s) {
    columns.push_back({Upper(ColumnText(s, 1)), ColumnText(s, 2), sqlite3_column_int(s, 5)});
  });
  if (rc != SQLITE_OK) {
    reason = Describe(db_, rc);
    return Classify(rc);
  }
  auto find = [&columns](const char* name) -> const Column* {
    for (const Column& c : columns) {
      if (c.name == name) return &c;
    }
    return nullptr;
  };
  const Column* key = find("KEY");
  const Column* value = find("VALUE");
  // A STRICT table types every column; its ANY keeps whatever is bound, as no type does elsewhere.
  bool strict = false;
  Query(db_, "SELECT strict FROM pragma_table_list WHERE schema = 'main' AND lower(name) = 'prefs'",
        [&strict](sqlite3_stmt* s) { strict = sqlite3_column_int(s, 0) != 0; });
  const bool anyValue = value && (AffinityOf(value->type) == Affinity::Blob || (strict && Upper(value->type) == "ANY"));
  const bool valid = columns.size() == 2 && key && value && key->pk == 1 && value->pk == 0 &&
                     AffinityOf(key->type) == Affinity::Text && anyValue;
  if (!valid) {
    std::string found;
    for (const Column& c : columns) {
      if (!found.empty()) found += ", ";
      found += c.name + (c.type.empty() ? "" : " " + c.type) + (c.pk ? " PRIMARY KEY" : "");
    }
    reason = "its prefs table has columns (" + found + ") instead of (key TEXT PRIMARY KEY, value)";
    return OpenResult::Damaged;
  }
  // Keys are compared as the key column's collation says; any but plain bytes would make
  // "Coins" and "coins" one key.
  std::string collation;
  Query(db_,
        "SELECT coll FROM pragma_index_xinfo((SELECT name FROM pragma_index_list('prefs') WHERE origin = 'pk')) "
        "WHERE key = 1 AND lower(name) = 'key'",
        [&collation](sqlite3_stmt* s) { collation = Upper(ColumnText(s, 0)); });
  if (collation.empty() || collation == "BINARY" || readOnly) return OpenResult::Ok;
  return RebuildKeyColumn(reason);
}

SqliteStore::OpenResult SqliteStore::RebuildKeyColumn(std::string& reason) {
  // One transaction: the old table's rows (all distinct under its looser comparison, so under
  // plain comparison too) move into one that compares keys byte for byte.
  const char* steps[] = {
      "BEGIN IMMEDIATE",
      "CREATE TABLE prefs_binary_keys(key TEXT PRIMARY KEY, value)",
      "INSERT INTO prefs_binary_keys(key, value) SELECT key, value FROM prefs",
      "DROP TABLE prefs",
      "ALTER TABLE prefs_binary_keys RENAME TO prefs",
      "COMMIT",
  };
  for (const char* sql : steps) {
    const int rc = Query(db_, sql);
    if (rc != SQLITE_OK) {
      reason = Describe(db_, rc);
      if (!sqlite3_get_autocommit(db_)) Query(db_, "ROLLBACK");
      return IsBusy(rc) ? OpenResult::Busy : OpenResult::Unavailable;
    }
  }
  Log::Write("The save file " + path_.string() +
             " compared keys loosely (letter case aside); its table was rebuilt so every key keeps its own value.");
  return OpenResult::Ok;
}

SqliteStore::OpenResult SqliteStore::LoadRows(Map& into, std::string& reason) {
  const int rc = Query(db_, "SELECT key, value FROM prefs", [&into](sqlite3_stmt* s) {
    // Keys are always bound as text; a NULL or BLOB key cannot be one of ours.
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return;
    switch (sqlite3_column_type(s, 1)) {
      case SQLITE_INTEGER:
        into[ColumnText(s, 0)].value = static_cast<std::int64_t>(sqlite3_column_int64(s, 1));
        break;
      case SQLITE_TEXT:
        into[ColumnText(s, 0)].value = ColumnText(s, 1);
        break;
      default:
        // REAL, BLOB and NULL read as absent; the row stays as it is unless the key is written.
        break;
    }
  });
  if (rc != SQLITE_OK) {
    reason = Describe(db_, rc);
    return Classify(rc);
  }
  return OpenResult::Ok;
}

bool SqliteStore::Prepare(std::string& reason) {
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } statements[] = {
      {&upsert_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
      // IMMEDIATE takes the write lock up front, so a busy file fails before any row is touched.
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (auto& s : statements) {
    const int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    if (rc != SQLITE_OK) {
      reason = Describe(db_, rc);
      return false;
    }
  }
  return true;
}

bool SqliteStore::MoveAside(std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const std::string base = path_.string() + ".damaged-" + Timestamp();
  // Never overwrite an earlier damaged file, even one moved aside in the same second.
  fs::path target = base;
  for (int n = 2; fs::exists(target, ec) || fs::exists(target.string() + "-wal", ec); ++n) {
    target = base + "-" + std::to_string(n);
  }
  // A companion alone (a FIFO under the -wal name) is moved aside under the same name it would
  // have beside its file.
  if (fs::exists(fs::symlink_status(path_, ec))) {
    fs::rename(path_, target, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
  }
  movedAside_ = target;
  // The companions belong to the damaged file: left behind, SQLite would replay them into the
  // fresh store. Keeping the "-wal" suffix lets SQLite open the moved copy with them.
  for (const char* suffix : kCompanions) {
    const fs::path companion = path_.string() + suffix;
    if (!fs::exists(fs::symlink_status(companion, ec))) continue;
    fs::rename(companion, target.string() + suffix, ec);
    if (ec) {
      error = "moved the file to " + target.string() + " but not " + companion.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

void SqliteStore::Close() {
  // Its connection goes first, so closing ours (the last one) folds the WAL in and removes it.
  checkpointer_.reset();
  for (sqlite3_stmt** stmt : {&upsert_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::int64_t* value = std::get_if<std::int64_t>(&it->second.value);
  if (!value) return defaultValue;
  return static_cast<int>(std::clamp<std::int64_t>(*value, INT_MIN, INT_MAX));
}

void SqliteStore::SetInt(const std::string& key, int value) { Set(key, static_cast<std::int64_t>(value)); }

bool SqliteStore::HasKey(const std::string& key) const { return values_.contains(key); }

std::string SqliteStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&it->second.value);
  return value ? *value : defaultValue;
}

void SqliteStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void SqliteStore::Set(const std::string& key, Value value) {
  auto [it, inserted] = values_.try_emplace(key);
  Entry& entry = it->second;
  // Game code often writes the same value every frame; an unchanged value costs no disk write.
  if (!inserted && entry.value == value) return;
  entry.value = std::move(value);
  if (!entry.dirty) {
    entry.dirty = true;
    dirty_.push_back(&*it);
  }
}

void SqliteStore::Commit() {
  if (!db_) RetryOpen();
  // Rows read late wait for the next scene load; until then this session's writes, made on top of
  // fresh defaults, must not reach the file.
  if (reload_) return;
  if (dirty_.empty()) return;
  if (db_) {
    std::string error;
    const int rc = WriteDirty(error);
    if (rc != SQLITE_OK) {
      if (!sqlite3_get_autocommit(db_)) {
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
      }
      const auto now = std::chrono::steady_clock::now();
      if (!failing_) failingSince_ = now;
      failing_ = true;
      // The checkpointer holds the file for a moment now and then; the keys simply go out with
      // a later frame. A file that stays busy (another program holds it) is worth a line.
      const bool busy = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
      if (!failureReported_ && (!busy || now - failingSince_ >= kBusyBeforeReport)) {
        Log::Write("Could not save progress to " + path_.string() + " (" + error +
                   "); the changes are kept and saving is retried every frame.");
        failureReported_ = true;
        failure_ = busy ? "another program is using the save file" : PlayerReason(path_.parent_path(), error);
      }
      return;
    }
    if (failureReported_) {
      Log::Write("Saving to " + path_.string() + " works again; the pending changes are saved.");
    }
    failureReported_ = false;
    failing_ = false;
  }
  for (Map::value_type* pair : dirty_) pair->second.dirty = false;
  dirty_.clear();
}

int SqliteStore::WriteDirty(std::string& error) {
  auto run = [this, &error](sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc == SQLITE_DONE) return SQLITE_OK;
    error = Describe(db_, rc);
    return rc;
  };
  if (int rc = run(begin_); rc != SQLITE_OK) return rc;
  for (Map::value_type* pair : dirty_) {
    // Keys and values live in map nodes that outlive the statement step: no copies needed.
    const std::string& key = pair->first;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const std::int64_t* number = std::get_if<std::int64_t>(&pair->second.value)) {
      sqlite3_bind_int64(upsert_, 2, *number);
    } else {
      const std::string& text = std::get<std::string>(pair->second.value);
      sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (int rc = run(upsert_); rc != SQLITE_OK) return rc;
  }
  return run(commit_);
}

}  // namespace engine
