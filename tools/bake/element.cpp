/*
 * Implements the plain SVG tree: access to attributes, questions about an element's kind and
 * contents, and writing it back as text. Attributes are a list in writing order, and since set()
 * first takes out the old entry, a name set through it occurs once.
 */
#include "tools/bake/element.h"

#include <algorithm>
#include <array>

#include "tools/bake/text.h"

namespace bake {

// The pointer leads into the attribute list and is invalid after the next set() or take().
const std::string* Element::find(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::string Element::get(std::string_view name, std::string_view fallback) const {
  const auto* value = find(name);
  return value ? *value : std::string(fallback);
}

void Element::set(std::string_view name, std::string value) {
  take(name);
  attributes.emplace_back(name, std::move(value));
}

std::optional<std::string> Element::take(std::string_view name) {
  const auto found = std::ranges::find_if(attributes, [&](const auto& entry) { return entry.first == name; });
  if (found == attributes.end()) return std::nullopt;
  std::string value = std::move(found->second);
  attributes.erase(found);
  return value;
}

bool Element::hasClass(std::string_view name) const {
  const auto* classes = find("class");
  return classes && std::ranges::count(split(*classes), name) > 0;
}

bool Element::isShape() const {
  constexpr std::array<std::string_view, 7> kShapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
  return std::ranges::count(kShapes, tag) > 0;
}

// The element itself does not count, only what lies below it.
bool Element::holdsObjects() const {
  return std::ranges::any_of(children, [](const Element& child) { return child.object || child.holdsObjects(); });
}

std::string Element::openingTag() const {
  std::string out = "<" + tag;
  for (const auto& [name, value] : attributes) {
    // On an object, id and display describe the scene node, so a hidden object is still drawn in
    // full. On other elements both are written.
    if (name == "class" || name.starts_with("data-") || (object && (name == "id" || name == "display"))) continue;
    out.append(" ").append(name).append("=\"").append(escapeXml(value)).append("\"");
  }
  return out += '>';
}

void Element::write(std::string& out) const {
  if (tag.empty()) {
    out += escapeXml(characters);
    return;
  }
  out += openingTag();
  for (const Element& child : children) child.write(out);
  out += closingTag();
}

}  // namespace bake
