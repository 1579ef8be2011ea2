#pragma once

#include <map>
#include <string>

#include "platform/core/geometry.h"
#include "tools/bake/element.h"
#include "tools/bake/props.h"

namespace bake {

inline constexpr platform::Rect kPictureBand{0, 96, 640, 820};
inline constexpr const char* kInkColor = "#43302b";

// A view, picture or prop as plain SVG.
struct Expansion {
  Element root;
  std::map<std::string, std::string, std::less<>> references;  // Gradients, clips and so on, named after their content.

  // A whole SVG document around some of the root's drawing, with just the references that it needs.
  std::string document(const std::string& drawing) const;
};

// `start` is the root of a file, a <view> or a <picture>.
Expansion expandView(const Cursor& start, const PropTiers& props, Problems& problems);

// The prop with its default parameters.
Expansion expandProp(const Cursor& prop, const PropTiers& props, Problems& problems);

}  // namespace bake
