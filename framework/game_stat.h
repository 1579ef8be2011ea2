#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/codec/text_dictionary.h"
#include "platform/core/object.h"

namespace com::quorbel::adv {

// The player's progress. Every write is on disk before it returns.
class GameStat : public platform::Component {
 public:
  using Entry = platform::TextDictionary::Entry;

  static inline platform::Handle<GameStat> instance;

  void onCreate() override;

  static void set状態(const std::string& key, bool b) { set値(key, b ? "true" : "false"); }
  static void set状態(const std::string& key, int i) { set状態(key, i != 0); }
  static void set値(const std::string& key, const std::string& value);
  // One save for all of them, so that the game cannot end between two entries that belong together.
  static void setAll(const std::vector<Entry>& entries);

  static bool has(const std::string& key) { return instance->状態リスト.find(key) != nullptr; }
  // Only the exact text "true" is true; `b` stands for an absent key.
  static bool get状態(const std::string& key, bool b = false);
  static std::string get値(const std::string& key, const std::string& value = "");
  static const std::vector<Entry>& entries() { return instance->状態リスト.entries(); }

  static void delete状態(const std::string& key);
  static void allclear();

  // Does not reload.
  static void setスロット(int i) { instance->スロット番号 = i; }
  static int getスロット番号() { return instance->スロット番号; }
  static void save();
  static void load();

  // "true", or "false" when the preferences store refused the text.
  static std::string Save(const std::string& prefKey, const platform::TextDictionary& serializableObject);
  // None for an absent key; a text that is no save is a FormatError.
  static std::optional<platform::TextDictionary> Load(const std::string& prefKey);

  std::string ToString() const;

 private:
  platform::TextDictionary 状態リスト;
  int スロット番号 = 0;
};

}  // namespace com::quorbel::adv
