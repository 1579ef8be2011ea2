/*
 * Reads the dialogue scripts from an XML resource and serves them by key. Loading happens on the
 * first frame: a row with an event name opens a script, and rows after it add lines until the next
 * such row. Callers receive the shared script itself, so its cursor moves for all holders.
 */
#include "flow/kyakuhon_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "platform/core/engine.h"

using namespace platform;

void kyakuhonManager::脚本内容::setセリフ(const std::string& line) {
  // Empty rows add no line but still count as rows, so the line count can be smaller than the row
  // range.
  if (line.empty()) return;
  ++セリフ件数;
  セリフ.push_back(line);
}

std::string kyakuhonManager::脚本内容::getセリフ() {
  // The cursor starts at -1 and is moved before reading. Two lines give index 0, then 1, after
  // which it returns to -1 so the script can be shown again. With no lines, 0 >= 0 holds and the
  // result is empty.
  if (++セリフ場所 >= セリフ件数) {
    log::error("存在しないセリフを出力しようとしました/" + ToString());
    return "";
  }
  const std::string& line = セリフ[セリフ場所];
  if (セリフ場所 == セリフ件数 - 1) セリフ場所 = -1;
  return line;
}

std::string kyakuhonManager::脚本内容::ToString() const {
  std::string listing = fmt::format("イベント名={}\n開始番号={}\n終了番号={}\nセリフ場所={}\n", イベント名, 脚本開始行,
                                    脚本終了行, セリフ場所);
  for (std::size_t k = 0; k < セリフ.size(); ++k) listing += fmt::format("セリフ[{}]{}\n", k, セリフ[k]);
  return listing;
}

void kyakuhonManager::onFirstFrame() {
  _instance = this;
  create脚本データ();
}

std::shared_ptr<kyakuhonManager::脚本内容> kyakuhonManager::lookUp(const std::string& key) const {
  const auto found = std::ranges::find(脚本, key, &脚本内容::イベント名);
  return found == 脚本.end() ? nullptr : *found;
}

std::shared_ptr<kyakuhonManager::脚本内容> kyakuhonManager::get脚本情報(const std::string& key) {
  // Relies on _instance, so the manager's first frame must have run.
  if (auto script = _instance->lookUp(key)) return script;
  throw Fault("there is no dialogue script named " + key);
}

void kyakuhonManager::create脚本データ() {
  const std::string failed = "指示書XMLの読み込みに失敗しました。";
  const auto text = engine().resources().file("Xml/advdata");
  if (!text) return log::error(failed + "there is no resource Xml/advdata");
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(text->data(), text->size()); !parsed) {
    return log::error(failed + parsed.description());
  }

  std::shared_ptr<脚本内容> current;
  int position = 0;
  for (const pugi::xpath_node& each : document.document_element().select_nodes("指示書/*")) {
    const pugi::xml_node record = each.node();
    if (const std::string event = record.attribute("イベント名").value(); !event.empty()) {
      // The element name is part of the key, so the same event name may occur under different
      // elements.
      const std::string key = record.name() + event;
      // With events at rows 0 and 3, the first script ends at row 2.
      if (current) current->脚本終了行 = position - 1;
      if (lookUp(key)) return log::error("同一のイベント名が存在しています イベント名=" + key);
      current = 脚本.emplace_back(std::make_shared<脚本内容>(脚本内容{.イベント名 = key, .脚本開始行 = position}));
    }
    // A line before the first event name belongs to no script.
    if (current) current->setセリフ(record.attribute("テキスト").value());
    ++position;
  }
  if (!current)
    return log::error("脚本データが読み込めていません。データを確認してください。xml=" + std::string(*text));
  // No further event closes the last script, so it ends at the last row read.
  current->脚本終了行 = position - 1;
}

std::string kyakuhonManager::ToString() const {
  std::string listing;
  for (const auto& script : 脚本) {
    const std::string block =
        fmt::format("[イベント名={}]\n--------\n{}--------------\n", script->イベント名, script->ToString());
    // dump drops the returned text and relies on this log.
    log::info(block);
    listing += block;
  }
  return listing;
}
