#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace com::quorbel::ad {

// Stands in the log for an API key.
inline constexpr char kMask[] = "***";

struct 広告ASPパラメータ {
  // The value as the log may show it.
  std::string shownValue() const { return パラメーター名 == "apikey" || パラメーター名 == "appKey" ? kMask : 値; }

  std::string パラメーター名, 値;
};

// One network's entry in a frame.
struct 広告ASP {
  int 表示レート = 0;  // In percent.
  std::string ASP名;
  std::vector<広告ASPパラメータ> パラメータリスト;
};

// A named place for an advertisement.
struct 枠情報 {
  // Null when no entry wins. Draws within one millisecond get the same number.
  const 広告ASP* ASP抽選() const;
  // The rates lie end to end from 0; the winner is the entry that holds the number.
  const 広告ASP* winnerOf(int number) const;

  std::string 枠名, アンカー;
  int マージン = 0;
  std::string 広告タイプ;
  std::vector<広告ASP> asp;
};

// The advertising part of the settings document.
struct AdWakuVars {
  // A rate or margin that is no integer, or a frame name used twice, is a Fault.
  explicit AdWakuVars(const pugi::xml_document& x);

  const 枠情報* find(std::string_view name) const;
  std::string ToString() const;

  std::vector<枠情報> 枠リスト;
};

}  // namespace com::quorbel::ad
