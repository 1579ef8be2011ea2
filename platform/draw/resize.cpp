/*
 * Scales an RGBA picture with one mapping for both axes, blending each channel along two source
 * rows and then between them.
 */
#include "platform/draw/resize.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Between {
  int first, second;
  float share;  // Of the second.
};

// Pixel middles are matched, hence the two halves: from 4 pixels to 2, index 0 gives 0.5 * 4 / 2 -
// 0.5 = 0.5, an even blend of pixels 0 and 1. At the edges the clamp and the min repeat the
// outermost pixel.
Between sourceOf(int index, int count, int sourceCount) {
  const float place = std::clamp((index + 0.5f) * sourceCount / count - 0.5f, 0.0f, sourceCount - 1.0f);
  const auto first = static_cast<int>(place);
  return {first, std::min(first + 1, sourceCount - 1), place - first};
}

}  // namespace

Pixels resizeBilinear(const Pixels& source, int width, int height) {
  // With no source pixels, the clamp in sourceOf would get an upper bound below its lower one.
  if (source.rgba.empty()) return {};
  Pixels result{width, height};
  for (int y = 0; y < height; ++y) {
    const Between rows = sourceOf(y, height, source.height);
    for (int x = 0; x < width; ++x) {
      const Between columns = sourceOf(x, width, source.width);
      for (int channel = 0; channel < 4; ++channel) {
        const auto along = [&](int row) {
          const std::uint8_t* line = &source.rgba[std::size_t{4} * row * source.width + channel];
          return std::lerp(line[4 * columns.first], line[4 * columns.second], columns.share);
        };
        const double blend = std::lerp(along(rows.first), along(rows.second), rows.share);
        result.rgba.push_back(static_cast<std::uint8_t>(std::lround(blend)));
      }
    }
  }
  return result;
}

}  // namespace platform
