#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/prefs/preferences.h"

namespace platform {

// Preferences kept in a database in `folder`. Trouble with the file is a warning, never the end of the game: a damaged
// file is moved aside, and where nothing can be written the values live on in memory. A file that this process may
// not write, or one in a folder that it may not write, is only read: nothing is ever written there.
class SqlitePreferences : public Preferences {
 public:
  static constexpr char kFileName[] = "preferences.db";
  // Whether this process may change what lies at `path`, a folder or a file.
  using WriteCheck = std::function<bool(const std::string& path)>;

  static bool mayWrite(const std::string& path);

  explicit SqlitePreferences(const std::string& folder, const WriteCheck& writable = mayWrite);
  // Saves what is still pending.
  ~SqlitePreferences() override;

  // Writes the changed values, all or none. After a failure they stay pending for the next call.
  void save() override;

 protected:
  bool set(std::string key, Value value) override;

 private:
  class Database;

  // Without `writable`, the values are read and the file is let go.
  void load(const std::string& file, bool writable);

  std::unique_ptr<Database> database_;
  std::set<std::string> changed_;
  bool failing_ = false;
};

}  // namespace platform
