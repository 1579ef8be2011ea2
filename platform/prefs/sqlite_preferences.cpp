#include "platform/prefs/sqlite_preferences.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/owned.h"
#include "platform/log/log.h"

namespace platform {
namespace {

using Entries = std::vector<std::pair<std::string, Preferences::Value>>;

// Another copy of the game holds the lock only for the length of one small write.
constexpr int kLockPatienceMilliseconds = 200;

struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string moveAside(const std::string& file) {
  std::string aside = file + ".damaged";
  for (int number = 2; std::filesystem::exists(aside); ++number) aside = file + ".damaged-" + std::to_string(number);
  std::filesystem::rename(file, aside);
  for (const char* companion : {"-wal", "-shm"}) {
    if (std::filesystem::exists(file + companion)) std::filesystem::rename(file + companion, aside + companion);
  }
  return aside;
}

// An absolute file name as the path of a URI: every byte but the plainest is escaped, so that no '?', '#' or '%' in a
// folder's name reads as part of the query. The empty authority keeps a path that begins with two slashes from reading
// as a host.
std::string uriOf(const std::string& file) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const unsigned char byte : file) {
    if (std::isalnum(byte) || std::string_view("/-._~").find(byte) != std::string_view::npos) {
      uri += static_cast<char>(byte);
    } else {
      uri += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
    }
  }
  return uri;
}

// Read-only, SQLite would still create a journal and its index beside the file, or change an index that is there.
// Without a journal the file alone holds everything and is read as unchanging. A journal left by a game that was killed
// may hold the last saves, so it is read as well, with its index opened for reading only.
std::string readOnlyUriOf(const std::string& file) {
  std::error_code absent;
  const bool journal = std::filesystem::file_size(file + "-wal", absent) > 0 && !absent;
  return uriOf(file) + (journal ? "?mode=ro&readonly_shm=1" : "?immutable=1");
}

}  // namespace

class SqlitePreferences::Database {
 public:
  Database(const std::string& file, bool writable) {
    sqlite3* opened = nullptr;
    const int result = writable ? sqlite3_open(file.c_str(), &opened)
                                : sqlite3_open_v2(readOnlyUriOf(file).c_str(), &opened,
                                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    connection_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, kLockPatienceMilliseconds);
  }

  // Nothing is written to the file, not even on closing, until it has been read whole.
  Entries read() {
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const Statement verdict = prepare("PRAGMA quick_check(1)"); step(verdict) && text(verdict, 0) != "ok") {
      throw Damaged("its pages are inconsistent");
    }
    Entries entries;
    if (step(prepare("SELECT 1 FROM sqlite_master WHERE name = 'preferences'"))) {
      for (const Statement rows = prepare("SELECT key, value FROM preferences"); step(rows);) {
        const bool number = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
        entries.emplace_back(text(rows, 0), number ? Value(sqlite3_column_int(rows.get(), 1)) : Value(text(rows, 1)));
      }
    }
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return entries;
  }

  void write(const Entries& entries) {
    if (!ready_) {
      run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
          "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
      ready_ = true;
    }
    run("BEGIN IMMEDIATE");
    try {
      for (const auto& [key, value] : entries) put(key, value);
      run("COMMIT");
    } catch (...) {
      sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

  int check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const char* message = sqlite3_errmsg(connection_.get());
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw Damaged(message);
    throw std::runtime_error(message);
  }

  void run(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

  Statement prepare(const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
    return Statement(prepared);
  }

  bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

  static std::string text(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : "";
  }

  void put(const std::string& key, const Value& value) {
    const Statement insert = prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    check(sqlite3_bind_text(insert.get(), 1, key.data(), key.size(), SQLITE_STATIC));
    const auto* words = std::get_if<std::string>(&value);
    check(words ? sqlite3_bind_text(insert.get(), 2, words->data(), words->size(), SQLITE_STATIC)
                : sqlite3_bind_int(insert.get(), 2, std::get<int>(value)));
    step(insert);
  }

  Owned<sqlite3, sqlite3_close> connection_;
  bool ready_ = false;
};

bool SqlitePreferences::mayWrite(const std::string& path) { return access(path.c_str(), W_OK) == 0; }

SqlitePreferences::SqlitePreferences(const std::string& folder, const WriteCheck& writable) {
  try {
    std::filesystem::create_directories(folder);
    const std::string file = std::filesystem::absolute(folder) / kFileName;
    const auto mayWriteFile = [&] { return writable(folder) && (!std::filesystem::exists(file) || writable(file)); };
    try {
      load(file, mayWriteFile());
    } catch (const Damaged& damage) {
      // A save that may not be written is left exactly as it is, damaged or not.
      if (!mayWriteFile()) {
        log::warning("the saved data in " + file + " is damaged (" + damage.what() +
                     ") and may not be written, so it is left as it is; the game starts afresh, but nothing will be "
                     "saved. Choose another folder with --data-dir");
        return;
      }
      log::warning("the saved data is damaged (" + std::string(damage.what()) + "); it was moved to " +
                   moveAside(file) + " and the game starts afresh");
      load(file, mayWriteFile());
    }
    if (!database_) {
      log::warning("the data folder " + folder +
                   " cannot be written; the saved progress is shown, but nothing will be saved. Choose another "
                   "folder with --data-dir");
    }
  } catch (const std::exception& failure) {
    log::warning("the data folder " + folder + " cannot be used (" + failure.what() +
                 "); playing on without saving. Choose another folder with --data-dir");
  }
}

SqlitePreferences::~SqlitePreferences() { SqlitePreferences::save(); }

void SqlitePreferences::load(const std::string& file, bool writable) {
  if (!writable && !std::filesystem::exists(file)) throw std::runtime_error("it cannot be written");
  auto database = std::make_unique<Database>(file, writable);
  for (auto& [key, value] : database->read()) Preferences::set(std::move(key), std::move(value));
  if (writable) database_ = std::move(database);
}

bool SqlitePreferences::set(std::string key, Value newValue) {
  if (value(key) != newValue) changed_.insert(key);
  return Preferences::set(std::move(key), std::move(newValue));
}

void SqlitePreferences::save() {
  if (!database_ || changed_.empty()) return;
  Entries entries;
  for (const std::string& key : changed_) entries.emplace_back(key, *value(key));
  try {
    database_->write(entries);
    changed_.clear();
    failing_ = false;
  } catch (const std::exception& failure) {
    if (!std::exchange(failing_, true)) {
      log::warning(std::string("cannot save (") + failure.what() + "); playing on, and trying again at the next save");
    }
  }
}

}  // namespace platform
