#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/prefs/preferences.h"

namespace platform {

// Preferences kept in a database in `folder`. Trouble with the file is a warning, never the end of the game: a damaged
// file is moved aside, and where nothing can be written the values live on in memory.
class SqlitePreferences : public Preferences {
 public:
  static constexpr char kFileName[] = "preferences.db";

  explicit SqlitePreferences(const std::string& folder);
  // Saves what is still pending.
  ~SqlitePreferences() override;

  // Writes the changed values, all or none. After a failure they stay pending for the next call.
  void save() override;

 protected:
  bool set(std::string key, Value value) override;

 private:
  class Database;

  void load(const std::string& file);

  std::unique_ptr<Database> database_;
  std::set<std::string> changed_;
  bool failing_ = false;
};

}  // namespace platform
