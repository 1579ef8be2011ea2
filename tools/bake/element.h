#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/bake/source.h"

namespace bake {

// Plain SVG: nothing in it is left to repeat, compute or look up.
struct Element {
  std::string tag;  // Empty for the characters of a <text>.
  std::string characters;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
  std::optional<Location> object;  // Set on a scene object: where it is written.

  const std::string* find(std::string_view name) const;
  std::string get(std::string_view name, std::string_view fallback = {}) const;
  void set(std::string_view name, std::string value);
  std::optional<std::string> take(std::string_view name);

  bool hasClass(std::string_view name) const;
  bool isShape() const;
  bool holdsObjects() const;

  // What only describes a scene object is left out, so that equal drawings give equal texts.
  std::string openingTag() const;
  std::string closingTag() const { return "</" + tag + ">"; }
  void write(std::string& out) const;
};

}  // namespace bake
