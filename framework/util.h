#pragma once

#include <string>
#include <utility>
#include <vector>

namespace com::quorbel {

struct Util {
  using Placeholders = std::vector<std::pair<std::string, std::string>>;

  // Replaces each "#name#" by its value, entry by entry and without escaping.
  static std::string replaceUrl(std::string url, const Placeholders& param);
  // "OS", "バージョン" and "aid", which every address on the server carries, followed by `more`.
  static Placeholders appPlaceholders(const Placeholders& more = {});
};

}  // namespace com::quorbel
