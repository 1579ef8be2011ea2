#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Texts by key, in the order in which the keys were added.
class TextDictionary {
 public:
  using Entry = std::pair<std::string, std::string>;

  TextDictionary() = default;
  // The keys must differ.
  TextDictionary(std::vector<Entry> entries, std::uint32_t version, bool everHeldAnEntry)
      : entries_(std::move(entries)), version_(version), everHeldAnEntry_(everHeldAnEntry || !entries_.empty()) {}

  const std::vector<Entry>& entries() const { return entries_; }
  // Counts the changes.
  std::uint32_t version() const { return version_; }
  bool everHeldAnEntry() const { return everHeldAnEntry_; }

  // Null when the key is absent; good until the next change.
  const std::string* find(std::string_view key) const;
  void set(std::string key, std::string value);
  // False when the key was absent.
  bool erase(std::string_view key);
  void clear();

 private:
  std::vector<Entry> entries_;
  std::uint32_t version_ = 0;
  bool everHeldAnEntry_ = false;
};

}  // namespace platform
