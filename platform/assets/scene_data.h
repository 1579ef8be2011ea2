#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/picture.h"
#include "platform/core/geometry.h"

namespace platform {

enum class Align { Start, Middle, End };

struct TextStyle {
  float size = 28;
  Align horizontal = Align::Start;
  Align vertical = Align::Start;

  bool operator==(const TextStyle&) const = default;
};

struct LabelData {
  std::string text;
  TextStyle style;
  Color color;
};

using Fields = std::map<std::string, std::string, std::less<>>;

// Fields that loading adds for an object that starts off; the second only where it could take taps.
inline constexpr char kStartsHidden[] = "hidden", kStartsUntappable[] = "untappable";

// The value of a field, or the empty text.
inline std::string field(const Fields& fields, std::string_view name) {
  const auto found = fields.find(name);
  return found == fields.end() ? "" : found->second;
}

// One object of a scene, as the baker leaves it.
struct NodeData {
  std::string name;                // Empty for a run of unnamed drawing.
  Rect rect = kScreen;             // On the screen, while neither it nor an ancestor is moved by `offset`.
  Vec2 pivot{0.5f, 0.5f};          // From the lower left corner, as in the layout.
  Vec2 offset;                     // Added to the anchored position: how views wait off the screen.
  std::optional<int> canvasOrder;  // Set on a canvas.
  bool on = true;                  // Off: nothing at or below it starts drawn or takes taps.
  bool tapArea = false;            // Its rectangle takes taps.
  bool button = false;
  bool clip = false;
  bool image = false;  // It has an image even when `picture` is empty, for code to fill.
  Sprite picture;      // Stretched over `rect`.
  std::optional<LabelData> label;
  std::vector<std::string> components;
  Fields fields;
  std::vector<NodeData> children;  // In drawing order.
};

struct SceneData {
  std::string name;
  std::vector<NodeData> roots;
};

}  // namespace platform
