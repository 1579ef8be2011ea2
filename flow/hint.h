/*
 * Holds the hint records and gives out their texts through static getters, so callers need no
 * reference to the component. The getters share one lookup and differ only in the member they
 * point to.
 */
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/core/object.h"

// The hint texts, fetched from the server on the component's first frame.
class hint : public platform::Component {
 public:
  struct hintobj {
    std::string ToString() const;

    std::string 場所, タイトル, ヒント1, ヒント2, ヒント3;
  };

  // A template: setup puts it behind the game URL, and flow::serverUrl fills the marks between "#"
  // signs.
  static constexpr char ヒントPHP[] = "h.php?os=#OS#&version=#バージョン#&aid=#aid#";
  // What every level reads while its text is not there.
  static constexpr char kFallback[] = "ヒントの取得で問題が発生しています。\n再起動をお願いします。";
  // Set on the first frame; a later component's first frame would replace it.
  static inline platform::Handle<hint> instance;

  void onFirstFrame() override;

  static std::string getヒント1(const std::string& name) { return text(name, &hintobj::ヒント1); }
  static std::string getヒント2(const std::string& name) { return text(name, &hintobj::ヒント2); }
  static std::string getヒント3(const std::string& name) { return text(name, &hintobj::ヒント3); }
  static std::optional<std::vector<std::string>> getヒントリスト();
  std::string ToString() const;
  void dump() const;

 private:
  platform::Routine setup();
  void onヒント取得完了(const pugi::xml_document& document);
  static void onヒント取得失敗();
  void ヒント作成(const pugi::xml_document& document);
  const hintobj* lookUp(const std::string& name) const;
  static std::string text(const std::string& name, std::string hintobj::*level);

  // Names in document order, kept apart so that they can be handed out without the texts.
  std::vector<std::string> ヒントタイトルリスト;
  std::vector<hintobj> ヒントリスト;
};
