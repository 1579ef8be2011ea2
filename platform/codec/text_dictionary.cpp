/*
 * Searches a plain vector from the front, so insertion order survives and a lookup takes linear
 * time.
 */
#include "platform/codec/text_dictionary.h"

#include <algorithm>

namespace platform {

const std::string* TextDictionary::find(std::string_view key) const {
  const auto found = std::ranges::find(entries_, key, &Entry::first);
  return found == entries_.end() ? nullptr : &found->second;
}

void TextDictionary::set(std::string key, std::string value) {
  if (const auto found = std::ranges::find(entries_, key, &Entry::first); found != entries_.end()) {
    // A known key keeps its place, and the version still goes up.
    found->second = std::move(value);
  } else {
    entries_.emplace_back(std::move(key), std::move(value));
  }
  everHeldAnEntry_ = true;
  ++version_;
}

bool TextDictionary::erase(std::string_view key) {
  if (std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) == 0) return false;
  ++version_;
  return true;
}

// everHeldAnEntry_ stays as it is, which tells an emptied dictionary from one that was never
// filled.
void TextDictionary::clear() {
  entries_.clear();
  ++version_;
}

}  // namespace platform
