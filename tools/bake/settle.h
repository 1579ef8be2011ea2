#pragma once

#include <functional>

#include "tools/bake/canvas.h"
#include "tools/bake/draft.h"

namespace bake {

inline constexpr double kPixelsPerUnit = 2;

// The drawing at the size that is shipped.
Canvas render(const Drawing& drawing);

struct PlacedPicture {
  platform::Rect rect;  // Empty when the drawing has no ink.
  platform::Sprite picture;
};

// Gives each object its pictures and its bounds, and reports blank pictures and spots that are too small.
platform::NodeData settle(const Draft& draft, const std::function<PlacedPicture(const Drawing&)>& pictureOf,
                          Problems& problems);

}  // namespace bake
