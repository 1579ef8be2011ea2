/*
 * Fills the #name# markers of an address from a list of pairs and assembles that list.
 */
#include "framework/util.h"

#include "framework/constans.h"

namespace com::quorbel {

std::string Util::replaceUrl(std::string url, const Placeholders& param) {
  for (const auto& [name, value] : param) {
    const std::string placeholder = "#" + name + "#";
    // The search resumes behind the inserted value, so a value containing its own placeholder
    // cannot loop forever.
    for (auto at = url.find(placeholder); at != std::string::npos; at = url.find(placeholder, at + value.size())) {
      url.replace(at, placeholder.size(), value);
    }
  }
  return url;
}

Util::Placeholders Util::appPlaceholders(const Placeholders& more) {
  Placeholders all{{"OS", Constans::OS}, {"バージョン", Constans::バージョン}, {"aid", Constans::aid}};
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

}  // namespace com::quorbel
