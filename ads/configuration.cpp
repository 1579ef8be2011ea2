/*
 * Reads the advertisement frames from the settings document and draws one network for a frame by
 * its display rates. The constructor checks numbers and names while it reads, so a finished
 * AdWakuVars starts with integer rates and unique frame names. Pointers from find and winnerOf
 * lead into its lists and last only while those stay unchanged.
 */
#include "ads/configuration.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "framework/integers.h"
#include "framework/xml.h"
#include "platform/core/engine.h"

namespace com::quorbel::ad {
namespace {

広告ASP readEntry(const pugi::xml_node& element) {
  広告ASP entry{.表示レート = requireInteger(element.attribute("rate").value(), "rate"),
                .ASP名 = element.attribute("name").value()};
  for (const auto& param : elementsNamed(element, "param")) {
    entry.パラメータリスト.push_back({param.attribute("name").value(), param.attribute("value").value()});
  }
  return entry;
}

枠情報 readFrame(const pugi::xml_node& element) {
  // An absent margin reads as empty text and becomes 0, whereas other text must be an integer.
  const std::string_view margin = element.attribute("margin").value();
  枠情報 frame{.枠名 = element.attribute("name").value(),
               .アンカー = element.attribute("anchor").value(),
               .マージン = margin.empty() ? 0 : requireInteger(margin, "margin"),
               .広告タイプ = element.attribute("type").value()};
  for (const auto& entry : elementsNamed(element, "asp")) frame.asp.push_back(readEntry(entry));
  return frame;
}

}  // namespace

const 広告ASP* 枠情報::ASP抽選() const {
  std::mt19937 generator(platform::engine().system().tickMilliseconds());
  return winnerOf(std::uniform_int_distribution<int>(0, 99)(generator));
}

// With rates 30 and 50 the first entry holds 0 to 29, the second 30 to 79, and 80 to 99 give null.
// An entry with rate 0 holds no number.
const 広告ASP* 枠情報::winnerOf(int number) const {
  // Wider than the rates, so that adding them up does not overflow.
  std::int64_t sum = 0;
  for (const 広告ASP& entry : asp) {
    if (sum <= number && number < sum + entry.表示レート) return &entry;
    sum += entry.表示レート;
  }
  return nullptr;
}

AdWakuVars::AdWakuVars(const pugi::xml_document& x) {
  for (const auto& element : elementsNamed(x, "waku")) {
    枠情報 frame = readFrame(element);
    // Looked up before the frame is added, or it would find itself.
    if (find(frame.枠名)) throw platform::Fault("two advertisement frames are named " + frame.枠名);
    枠リスト.push_back(std::move(frame));
  }
}

const 枠情報* AdWakuVars::find(std::string_view name) const {
  const auto found = std::ranges::find(枠リスト, name, &枠情報::枠名);
  return found == 枠リスト.end() ? nullptr : &*found;
}

std::string AdWakuVars::ToString() const {
  std::string text;
  for (const 枠情報& frame : 枠リスト) {
    text += fmt::format("{}({}/{}/{}){{\n", frame.枠名, frame.広告タイプ, frame.アンカー, frame.マージン);
    for (const 広告ASP& entry : frame.asp) {
      text += fmt::format("  [{}]({}%)  ", entry.ASP名, entry.表示レート);
      for (const auto& param : entry.パラメータリスト) text += param.パラメーター名 + "=" + param.shownValue() + "/";
      text += "\n";
    }
    text += "}\n";
  }
  return text;
}

}  // namespace com::quorbel::ad
