/*
 * Keeps a registry of keys and typed values in a SQLite file: each key is a row with a parent and
 * a name that is unique per parent regardless of case, and values are rows keyed by key id and
 * name. The predefined roots are fixed rows. Opening a key creates a handle number, recorded in
 * handles_ with its key id and access mask. Each public call except SetString and SetDword takes
 * mutex_ itself, and those two pass straight to SetValue. Most calls then return openError_ if
 * opening failed, resolve the handle, walk the subkey path one name at a time inside a
 * transaction, and map SQLite codes to registry codes through Failure. A missing file, or one with
 * no tables, leaves db_ null: reads then see only the roots, and writes get AccessDenied.
 */
#include "registry/RegistryStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

namespace kv {

namespace reg = host::reg;

namespace {

// The predefined roots are rows of the key table whose ids are the roots' own values, so
// a root needs no lookup. Handles count from far below them.
constexpr reg::Key FirstRoot = reg::ClassesRoot;
// The roots are the six consecutive ids that the schema inserts, 2147483648 through 2147483653.
constexpr reg::Key LastRoot = 0x80000005u;  // current config
constexpr bool IsRoot(reg::Key k) {
  return k >= FirstRoot && k <= LastRoot;
}

// Long enough for another process's registration to finish, short enough that a stuck
// writer does not hang a dialog for good.
constexpr int BusyTimeoutMs = 5000;

// Every statement can run again on an existing file. NOCASE makes key and value names match
// without regard to case, and the cascades take effect only because OpenDatabase turns
// foreign_keys on.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS keys(
  id INTEGER PRIMARY KEY,
  parent INTEGER REFERENCES keys(id) ON DELETE CASCADE,
  name TEXT NOT NULL COLLATE NOCASE,
  UNIQUE(parent, name));
CREATE TABLE IF NOT EXISTS vals(
  key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,
  name TEXT NOT NULL COLLATE NOCASE,
  type INTEGER NOT NULL,
  data BLOB NOT NULL,
  PRIMARY KEY(key, name)) WITHOUT ROWID;
INSERT OR IGNORE INTO keys(id, parent, name) VALUES
  (2147483648, NULL, 'HKEY_CLASSES_ROOT'),
  (2147483649, NULL, 'HKEY_CURRENT_USER'),
  (2147483650, NULL, 'HKEY_LOCAL_MACHINE'),
  (2147483651, NULL, 'HKEY_USERS'),
  (2147483652, NULL, 'HKEY_PERFORMANCE_DATA'),
  (2147483653, NULL, 'HKEY_CURRENT_CONFIG');
)sql";

// Splits on backslashes and drops empty parts, so "a\\\\b\\" yields {"a", "b"} and "" yields
// nothing; the parts point into the caller's string.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t cut = path.find('\\');
    const std::string_view part = path.substr(0, cut);
    if (!part.empty()) parts.push_back(part);
    if (cut == std::string_view::npos) break;
    path.remove_prefix(cut + 1);
  }
  return parts;
}

}  // namespace

// A prepared statement that finalizes itself. Parameters bind from 1.
class RegistryStore::Statement {
 public:
  // A failed prepare is kept in rc_, and Step returns it without stepping, so every caller sees
  // the error where it checks Step.
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int Prepared() const { return rc_; }
  Statement& Bind(int i, int64_t v) {
    sqlite3_bind_int64(s_, i, v);
    return *this;
  }
  Statement& Bind(int i, std::string_view v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the binding.
    sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int i, std::span<const uint8_t> v) {
    // An empty span would bind NULL; the column wants an empty blob.
    if (v.empty())
      sqlite3_bind_zeroblob(s_, i, 0);
    else
      sqlite3_bind_blob(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error.
  int Step() { return rc_ == SQLITE_OK ? sqlite3_step(s_) : rc_; }

  int64_t Int(int col) const { return sqlite3_column_int64(s_, col); }
  // A NULL column gives an empty string, and the length comes from column_bytes, so embedded zero
  // bytes are kept.
  std::string Text(int col) const {
    const auto* p = sqlite3_column_text(s_, col);
    return p ? std::string(reinterpret_cast<const char*>(p),
                           static_cast<size_t>(sqlite3_column_bytes(s_, col)))
             : std::string();
  }
  std::vector<uint8_t> Blob(int col) const {
    const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(s_, col));
    // SQLite returns a null pointer for a zero-length blob, which becomes an empty vector.
    return p ? std::vector<uint8_t>(p, p + sqlite3_column_bytes(s_, col)) : std::vector<uint8_t>();
  }

 private:
  sqlite3_stmt* s_ = nullptr;
  int rc_;
};

// One transaction; rolled back unless committed. A writing transaction takes the write
// lock at once (waiting up to the busy timeout), so it never fails half-way for a lock.
class RegistryStore::Transaction {
 public:
  Transaction(sqlite3* db, bool write) : db_(db) {
    // With no database, rc_ stays SQLITE_MISUSE: Began reports it, and the destructor ends
    // nothing.
    if (db) rc_ = sqlite3_exec(db, write ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr);
  }
  ~Transaction() {
    // Any early return from a caller rolls back every write made in the transaction.
    if (rc_ == SQLITE_OK && !done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  int Began() const { return rc_; }
  int Commit() {
    // done_ is set before COMMIT, so the destructor does not roll back after a commit, even a
    // failed one.
    done_ = true;
    return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* db_;
  int rc_ = SQLITE_MISUSE;  // no database: nothing to begin or end
  bool done_ = false;
};

// In order of precedence: KVLISTS_REGISTRY names the file itself, then an absolute XDG_DATA_HOME,
// then HOME/.local/share, then the temp directory. With only HOME=/home/u set, the result is
// /home/u/.local/share/kvlists/registry.sqlite.
std::filesystem::path RegistryStore::DefaultPath() {
  if (const char* file = std::getenv("KVLISTS_REGISTRY"); file && *file) return file;
  std::filesystem::path data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    data = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    data = std::filesystem::path(home) / ".local" / "share";
  } else {
    data = std::filesystem::temp_directory_path();
  }
  return data / "kvlists" / "registry.sqlite";
}

// The open result is stored once, and most later calls return it before doing anything.
RegistryStore::RegistryStore(std::filesystem::path file, Mode mode) : path_(std::move(file)) {
  openError_ = OpenDatabase(mode);
}

RegistryStore::~RegistryStore() {
  sqlite3_close_v2(db_);
}

int32_t RegistryStore::OpenDatabase(Mode mode) {
  std::error_code ec;
  readOnly_ = mode == Mode::ReadOnly;
  if (!readOnly_) {
    // A directory that cannot be made shows up as the open below failing.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      // A store that cannot be opened for writing falls back to a read-only attempt.
      sqlite3_close_v2(std::exchange(db_, nullptr));
      readOnly_ = true;
    }
  }
  if (readOnly_) {
    // Nothing to read yet: an empty store.
    if (!std::filesystem::exists(path_, ec)) return reg::Success;
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      return BadDb;
  }
  // A locked database is retried for up to BusyTimeoutMs before a statement fails with
  // SQLITE_BUSY.
  sqlite3_busy_timeout(db_, BusyTimeoutMs);
  // A file the process may not write is opened read-only by SQLite itself.
  if (sqlite3_db_readonly(db_, "main") == 1) readOnly_ = true;
  if (sqlite3_exec(db_, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr) != SQLITE_OK)
    return BadDb;
  if (!readOnly_) {
    // WAL lets readers go on while one process writes; FULL makes a committed change
    // survive a power cut, not just a crash of the process.
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
      return BadDb;
    // The schema is created only on a writable store.
    return CreateSchema();
  }
  // A read-only store that nobody has written to yet has no tables: it is empty.
  Statement s(db_, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='vals'");
  if (s.Step() != SQLITE_ROW) return BadDb;
  // db_ stays null from here on, which FindPath, QueryValue and the Enum methods treat as an empty
  // store.
  if (s.Int(0) == 0) sqlite3_close_v2(std::exchange(db_, nullptr));
  return reg::Success;
}

int32_t RegistryStore::CreateSchema() {
  Transaction t(db_, true);
  if (t.Began() != SQLITE_OK) return Failure(t.Began());
  if (const int rc = sqlite3_exec(db_, Schema, nullptr, nullptr, nullptr); rc != SQLITE_OK)
    return Failure(rc);
  return Failure(t.Commit());
}

int32_t RegistryStore::Failure(int rc) const {
  // Extended result codes keep the primary code in the low byte, so SQLITE_BUSY_TIMEOUT reduces to
  // SQLITE_BUSY and becomes BadDb.
  switch (rc & 0xFF) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
      return reg::Success;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return reg::AccessDenied;
    default:
      return BadDb;
  }
}

// A root maps to its own id with no handle. Any other key must be an open handle, and a write
// needs a WriteAccess bit in that handle's mask.
int32_t RegistryStore::Resolve(reg::Key key, bool needWrite, int64_t& keyId) const {
  if (IsRoot(key)) {
    keyId = static_cast<int64_t>(key);
    return reg::Success;
  }
  const auto it = handles_.find(key);
  if (it == handles_.end()) return reg::InvalidHandle;
  if (needWrite && (it->second.access & WriteAccess) == 0) return reg::AccessDenied;
  keyId = it->second.keyId;
  return reg::Success;
}

int32_t RegistryStore::FindPath(int64_t from, std::string_view subKey, int64_t& keyId) {
  int64_t at = from;
  if (!db_) {
    // An empty store holds the roots and nothing else.
    if (!SplitPath(subKey).empty()) return reg::FileNotFound;
    keyId = at;
    return reg::Success;
  }
  {
    // The key itself may have been deleted meanwhile, by this or another process.
    Statement s(db_, "SELECT 1 FROM keys WHERE id=?1");
    const int rc = s.Bind(1, at).Step();
    if (rc == SQLITE_DONE) return reg::FileNotFound;
    if (rc != SQLITE_ROW) return Failure(rc);
  }
  // Each name is looked up under the key reached so far, matching without regard to case.
  for (const std::string_view name : SplitPath(subKey)) {
    Statement s(db_, "SELECT id FROM keys WHERE parent=?1 AND name=?2");
    const int rc = s.Bind(1, at).Bind(2, name).Step();
    if (rc == SQLITE_DONE) return reg::FileNotFound;
    if (rc != SQLITE_ROW) return Failure(rc);
    at = s.Int(0);
  }
  keyId = at;
  return reg::Success;
}

int32_t RegistryStore::CreatePath(int64_t from, std::string_view subKey, int64_t& keyId) {
  int64_t at = 0;
  // The starting key must still exist; the empty path only checks for it.
  if (const int32_t rc = FindPath(from, "", at); rc != reg::Success) return rc;
  for (const std::string_view name : SplitPath(subKey)) {
    // INSERT OR IGNORE leaves an existing key alone, and the SELECT then reads its id. For "A\\B"
    // where A exists, only B is inserted.
    Statement insert(db_, "INSERT OR IGNORE INTO keys(parent, name) VALUES(?1, ?2)");
    if (const int rc = insert.Bind(1, at).Bind(2, name).Step(); rc != SQLITE_DONE)
      return Failure(rc);
    Statement s(db_, "SELECT id FROM keys WHERE parent=?1 AND name=?2");
    if (const int rc = s.Bind(1, at).Bind(2, name).Step(); rc != SQLITE_ROW) return Failure(rc);
    at = s.Int(0);
  }
  keyId = at;
  return reg::Success;
}

// Opens the path for reading: the handle needs no write access.
int32_t RegistryStore::Lookup(reg::Key key, std::string_view subKey, int64_t& keyId) {
  if (openError_ != reg::Success) return openError_;
  int64_t from = 0;
  if (const int32_t rc = Resolve(key, false, from); rc != reg::Success) return rc;
  return FindPath(from, subKey, keyId);
}

int32_t RegistryStore::Writable() const {
  if (openError_ != reg::Success) return openError_;
  // A read-only or empty store refuses every write.
  return readOnly_ || !db_ ? reg::AccessDenied : reg::Success;
}

int32_t RegistryStore::WriteLookup(reg::Key key, std::string_view subKey, bool create,
                                   int64_t& keyId) {
  int64_t from = 0;
  if (const int32_t rc = Resolve(key, true, from); rc != reg::Success) return rc;
  // Only a create walk adds missing keys; otherwise a missing key is FileNotFound.
  return create ? CreatePath(from, subKey, keyId) : FindPath(from, subKey, keyId);
}

int32_t RegistryStore::OpenKey(reg::Key root, std::string_view subKey, uint32_t access,
                               reg::Key& opened) {
  std::lock_guard lock(mutex_);
  if (openError_ != reg::Success) return openError_;
  // Write access is refused up front on a read-only store, even though the walk below only reads.
  if ((access & WriteAccess) != 0 && readOnly_) return reg::AccessDenied;
  int64_t from = 0;
  if (const int32_t rc = Resolve(root, false, from); rc != reg::Success) return rc;
  // The read transaction makes the walk see one snapshot of the key table.
  Transaction t(db_, false);
  int64_t keyId = 0;
  if (const int32_t rc = FindPath(from, subKey, keyId); rc != reg::Success) return rc;
  // Each open gets a new handle, even for a key that is already open.
  opened = nextHandle_++;
  handles_.emplace(opened, Handle{keyId, access});
  return reg::Success;
}

int32_t RegistryStore::QueryValue(reg::Key key, std::string_view valueName, uint32_t& type,
                                  std::span<uint8_t> buffer, uint32_t& size) {
  std::lock_guard lock(mutex_);
  if (openError_ != reg::Success) return openError_;
  // An open handle without KeyQueryValue is refused; roots have no entry in handles_ and pass.
  if (const auto it = handles_.find(key);
      it != handles_.end() && (it->second.access & reg::KeyQueryValue) == 0)
    return reg::AccessDenied;
  int64_t keyId = 0;
  // Only the key itself is queried; if it has been deleted, its values went with it and the query
  // finds nothing.
  if (const int32_t rc = Resolve(key, false, keyId); rc != reg::Success) return rc;
  if (!db_) return reg::FileNotFound;
  Statement s(db_, "SELECT type, data FROM vals WHERE key=?1 AND name=?2");
  const int rc = s.Bind(1, keyId).Bind(2, valueName).Step();
  if (rc == SQLITE_DONE) return reg::FileNotFound;
  if (rc != SQLITE_ROW) return Failure(rc);
  const std::vector<uint8_t> data = s.Blob(1);
  type = static_cast<uint32_t>(s.Int(0));
  // size is set even when the buffer is too small. A 10-byte value with a 4-byte buffer gives size
  // 10 and MoreData and leaves the buffer unwritten, so the caller can retry with 10 bytes.
  size = static_cast<uint32_t>(data.size());
  if (data.size() > buffer.size()) return reg::MoreData;
  if (!data.empty()) std::memcpy(buffer.data(), data.data(), data.size());
  return reg::Success;
}

int32_t RegistryStore::CloseKey(reg::Key key) {
  std::lock_guard lock(mutex_);
  if (IsRoot(key)) return reg::Success;
  // Closing a handle twice gives InvalidHandle the second time.
  return handles_.erase(key) != 0 ? reg::Success : reg::InvalidHandle;
}

int32_t RegistryStore::CreateKey(reg::Key key, std::string_view subKey) {
  std::lock_guard lock(mutex_);
  if (const int32_t rc = Writable(); rc != reg::Success) return rc;
  Transaction t(db_, true);
  if (t.Began() != SQLITE_OK) return Failure(t.Began());
  int64_t keyId = 0;
  // A failed walk returns here, and the transaction's destructor undoes any keys already inserted.
  if (const int32_t rc = WriteLookup(key, subKey, true, keyId); rc != reg::Success) return rc;
  return Failure(t.Commit());
}

int32_t RegistryStore::SetValue(reg::Key key, std::string_view subKey, std::string_view valueName,
                                uint32_t type, std::span<const uint8_t> data) {
  std::lock_guard lock(mutex_);
  if (const int32_t rc = Writable(); rc != reg::Success) return rc;
  Transaction t(db_, true);
  if (t.Began() != SQLITE_OK) return Failure(t.Began());
  int64_t keyId = 0;
  if (const int32_t rc = WriteLookup(key, subKey, true, keyId); rc != reg::Success) return rc;
  // An existing value of the same name, whatever its case, gets its type and data replaced.
  Statement s(db_,
              "INSERT INTO vals(key, name, type, data) VALUES(?1, ?2, ?3, ?4) "
              "ON CONFLICT(key, name) DO UPDATE SET type=excluded.type, data=excluded.data");
  const int rc = s.Bind(1, keyId).Bind(2, valueName).Bind(3, int64_t{type}).Bind(4, data).Step();
  if (rc != SQLITE_DONE) return Failure(rc);
  return Failure(t.Commit());
}

int32_t RegistryStore::SetString(reg::Key key, std::string_view subKey, std::string_view valueName,
                                 std::string_view text, uint32_t type) {
  // The text plus a terminating zero, so "ab" is stored as three bytes.
  std::vector<uint8_t> bytes(text.begin(), text.end());
  bytes.push_back(0);
  return SetValue(key, subKey, valueName, type, bytes);
}

int32_t RegistryStore::SetDword(reg::Key key, std::string_view subKey, std::string_view valueName,
                                uint32_t v) {
  // Little-endian order: 0x12345678 is stored as 78 56 34 12.
  const uint8_t bytes[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                            static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
  return SetValue(key, subKey, valueName, reg::Dword, bytes);
}

int32_t RegistryStore::DeleteValue(reg::Key key, std::string_view subKey,
                                   std::string_view valueName) {
  std::lock_guard lock(mutex_);
  if (const int32_t rc = Writable(); rc != reg::Success) return rc;
  Transaction t(db_, true);
  if (t.Began() != SQLITE_OK) return Failure(t.Began());
  int64_t keyId = 0;
  if (const int32_t rc = WriteLookup(key, subKey, false, keyId); rc != reg::Success) return rc;
  Statement s(db_, "DELETE FROM vals WHERE key=?1 AND name=?2");
  if (const int rc = s.Bind(1, keyId).Bind(2, valueName).Step(); rc != SQLITE_DONE)
    return Failure(rc);
  // sqlite3_changes counts the rows the DELETE removed; with none, the transaction rolls back and
  // the caller gets FileNotFound.
  if (sqlite3_changes(db_) == 0) return reg::FileNotFound;
  return Failure(t.Commit());
}

int32_t RegistryStore::DeleteKeyTree(reg::Key key, std::string_view subKey) {
  std::lock_guard lock(mutex_);
  if (const int32_t rc = Writable(); rc != reg::Success) return rc;
  Transaction t(db_, true);
  if (t.Began() != SQLITE_OK) return Failure(t.Began());
  int64_t keyId = 0;
  if (const int32_t rc = WriteLookup(key, subKey, false, keyId); rc != reg::Success) return rc;
  // A root cannot be deleted, even when reached through an empty subkey.
  if (IsRoot(static_cast<reg::Key>(keyId))) return reg::AccessDenied;
  // Values go with their keys through the foreign keys' cascade.
  Statement s(db_,
              "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL "
              "SELECT keys.id FROM keys JOIN tree ON keys.parent=tree.id) "
              "DELETE FROM keys WHERE id IN tree");
  // The recursive query starts from keyId and keeps adding the children of each collected id, so
  // the whole subtree is deleted in one statement.
  if (const int rc = s.Bind(1, keyId).Step(); rc != SQLITE_DONE) return Failure(rc);
  return Failure(t.Commit());
}

int32_t RegistryStore::EnumSubKeys(reg::Key key, std::string_view subKey,
                                   std::vector<std::string>& names) {
  std::lock_guard lock(mutex_);
  // The output is cleared first, so any failure leaves it empty.
  names.clear();
  Transaction t(db_, false);
  int64_t keyId = 0;
  if (const int32_t rc = Lookup(key, subKey, keyId); rc != reg::Success) return rc;
  // An empty store has no subkeys under the roots.
  if (!db_) return reg::Success;
  Statement s(db_, "SELECT name FROM keys WHERE parent=?1 ORDER BY name");
  s.Bind(1, keyId);
  int rc;
  while ((rc = s.Step()) == SQLITE_ROW) names.push_back(s.Text(0));
  // The loop ends on SQLITE_DONE, which maps to Success, or on an error code.
  return Failure(rc);
}

int32_t RegistryStore::EnumValues(reg::Key key, std::string_view subKey,
                                  std::vector<Value>& values) {
  std::lock_guard lock(mutex_);
  // The output is cleared first, so any failure leaves it empty.
  values.clear();
  Transaction t(db_, false);
  int64_t keyId = 0;
  if (const int32_t rc = Lookup(key, subKey, keyId); rc != reg::Success) return rc;
  if (!db_) return reg::Success;
  Statement s(db_, "SELECT name, type, data FROM vals WHERE key=?1 ORDER BY name");
  s.Bind(1, keyId);
  int rc;
  while ((rc = s.Step()) == SQLITE_ROW)
    values.push_back({s.Text(0), static_cast<uint32_t>(s.Int(1)), s.Blob(2)});
  // Rows come back sorted by name without regard to case, each with its type and raw data.
  return Failure(rc);
}

}  // namespace kv
