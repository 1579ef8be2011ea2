/*
 * Loads the hint document from the server and answers lookups by hint name. The first frame
 * publishes the component and starts the loader, whose callback turns each record into an entry
 * with three cleaned texts. Until that is done, or when a name is unknown, readers get the
 * fallback text.
 */
#include "flow/hint.h"

#include <algorithm>

#include "flow/framework.h"
#include "flow/server.h"
#include "framework/xml.h"
#include "framework/xml_loader.h"

using namespace platform;

namespace {

std::string_view trimmed(std::string_view text) {
  for (std::size_t before = 0; before != text.size();) {
    before = text.size();
    for (const std::string_view space : {" ", "\t", "\r", "\n", "\u00a0", "\u3000"}) {
      if (text.starts_with(space)) text.remove_prefix(space.size());
      if (text.ends_with(space)) text.remove_suffix(space.size());
    }
  }
  return text;
}

std::string levelText(const pugi::xml_node& record, const char* level) {
  std::string text = record.attribute(level).value();
  // The document writes a line break as a backslash and an n. These are replaced before trimming,
  // so breaks at either end go too.
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return std::string(trimmed(text));
}

}  // namespace

std::string hint::hintobj::ToString() const {
  return "場所=" + 場所 + "/タイトル=" + タイトル + "/ヒント１=" + ヒント1 + "/ヒント２=" + ヒント2 +
         "/ヒント3=" + ヒント3;
}

void hint::onFirstFrame() {
  instance = this;
  start(setup());
}

Routine hint::setup() {
  const std::string url = flow::serverUrl(Constans::ゲームURL() + ヒントPHP);
  const auto completed = [this](const pugi::xml_document& document) { onヒント取得完了(document); };
  // The loader runs as its own routine; setup ends a frame later without waiting for the document.
  start(object().add<com::quorbel::XmlLoader>().LoadingXml(url, completed, onヒント取得失敗));
  co_await nextFrame();
}

void hint::onヒント取得完了(const pugi::xml_document& document) {
  try {
    ヒント作成(document);
  } catch (const std::exception& failure) {
    log::info(failure.what());
  }
}

void hint::onヒント取得失敗() { log::info("ヒントの取得でエラーが発生しました"); }

void hint::ヒント作成(const pugi::xml_document& document) {
  for (const pugi::xml_node& record : com::quorbel::elementsNamed(document, "ヒント")) {
    // The reference points into the title list and holds until the next record is added to it.
    const std::string& name = ヒントタイトルリスト.emplace_back(record.attribute("項目").value());
    if (lookUp(name)) throw Fault("the hint document holds the name " + name + " twice");
    ヒントリスト.push_back({record.attribute("場所").value(), name, levelText(record, "ヒント1"),
                            levelText(record, "ヒント2"), levelText(record, "ヒント3")});
  }
}

// The pointer leads into ヒントリスト and is valid only until that list grows.
const hint::hintobj* hint::lookUp(const std::string& name) const {
  const auto found = std::ranges::find(ヒントリスト, name, &hintobj::タイトル);
  return found == ヒントリスト.end() ? nullptr : &*found;
}

std::string hint::text(const std::string& name, std::string hintobj::*level) {
  const hintobj* record = instance ? instance->lookUp(name) : nullptr;
  // A record that is found but has an empty text gives the empty text, not the fallback.
  return record ? record->*level : kFallback;
}

std::optional<std::vector<std::string>> hint::getヒントリスト() {
  // No value means there is no component; an empty list means no record has been read.
  if (!instance) return std::nullopt;
  return instance->ヒントタイトルリスト;
}

std::string hint::ToString() const {
  std::string listing;
  for (const hintobj& record : ヒントリスト) listing += record.タイトル + "\n[" + record.ToString() + "]\n\n";
  return listing;
}

void hint::dump() const { log::info(ToString()); }
