/*
 * Holds the player's progress as pairs of texts and keeps one save for each slot in the
 * preferences, encoded as NRBF and then as Base64. Reading and changing entries goes through the
 * instance, so the component must have been created before. A change is made in memory first and
 * then written with the whole list. Loading replaces the list, and leaves it empty where the slot
 * has no save or an unreadable one.
 */
#include "framework/game_stat.h"

#include "platform/codec/base64.h"
#include "platform/codec/nrbf.h"
#include "platform/core/engine.h"

namespace com::quorbel::adv {

using namespace platform;

namespace {

// Slot 2, for example, is kept under "quorbeldata_2".
std::string saveKey() { return "quorbeldata_" + std::to_string(GameStat::getスロット番号()); }

// The next write replaces the text under `key`, and with it the last chance of recovering the player's progress.
void setAside(const std::string& key, const FormatError& failure) {
  Preferences& preferences = engine().preferences();
  const std::string copyKey = key + "_unreadable";
  // The text is copied undecoded. A later unreadable save of the same slot replaces this copy.
  preferences.setString(copyKey, preferences.getString(key));
  preferences.save();
  log::error("the saved game could not be read and is kept as " + copyKey + ": " + failure.what());
}

// A slot stored as text (a settings document writes texts) is no slot: the first one is used, and the log says so.
int storedSlot() {
  const auto stored = engine().preferences().value("指定スロット");
  if (!stored || std::holds_alternative<int>(*stored)) return engine().preferences().getInt("指定スロット", 0);
  log::warning("the preference 指定スロット is no integer; slot 0 is used");
  return 0;
}

}  // namespace

// The order matters: setスロット works through the instance, and load builds its key from the slot
// number.
void GameStat::onCreate() {
  instance = this;
  setスロット(storedSlot());
  load();
}

void GameStat::set値(const std::string& key, const std::string& value) { setAll({{key, value}}); }

void GameStat::setAll(const std::vector<Entry>& entries) {
  for (const auto& [key, value] : entries) instance->状態リスト.set(key, value);
  save();
}

bool GameStat::get状態(const std::string& key, bool b) {
  const std::string* stored = instance->状態リスト.find(key);
  return stored ? *stored == "true" : b;
}

std::string GameStat::get値(const std::string& key, const std::string& value) {
  const std::string* stored = instance->状態リスト.find(key);
  return stored ? *stored : value;
}

void GameStat::delete状態(const std::string& key) {
  // Erasing an absent key changes nothing, so nothing is written.
  if (instance->状態リスト.erase(key)) save();
}

void GameStat::allclear() {
  instance->状態リスト.clear();
  save();
}

void GameStat::save() {
  Save(saveKey(), instance->状態リスト);
  engine().preferences().save();
}

void GameStat::load() {
  // Emptied before reading, so that entries of a slot used earlier cannot remain when the new one
  // has no save or fails to decode.
  instance->状態リスト = {};
  try {
    if (auto saved = Load(saveKey())) {
      instance->状態リスト = std::move(*saved);
    } else {
      log::info("読み込みできませんでした");
    }
  } catch (const FormatError& failure) {
    setAside(saveKey(), failure);
  }
}

std::string GameStat::Save(const std::string& prefKey, const TextDictionary& serializableObject) {
  if (engine().preferences().setString(prefKey, base64Encode(nrbfEncode(serializableObject)))) return "true";
  log::info("セーブで例外発生");
  return "false";
}

std::optional<TextDictionary> GameStat::Load(const std::string& prefKey) {
  // An absent key is the normal state of a new slot and must not reach the decoder, where it could
  // pass for a damaged save.
  if (!engine().preferences().has(prefKey)) return std::nullopt;
  return nrbfDecode(base64Decode(engine().preferences().getString(prefKey)));
}

std::string GameStat::ToString() const {
  std::string text;
  for (const auto& [key, value] : 状態リスト.entries()) text += key + "[" + value + "]\n";
  return text;
}

}  // namespace com::quorbel::adv
