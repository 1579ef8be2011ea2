/*
 * Works out where an object lands within its parent, and counts changes to the screen.
 */
#include "platform/ui/layout.h"

namespace platform {
namespace {

std::uint64_t revision = 0;

}  // namespace

std::uint64_t screenRevision() { return revision; }

void markScreenChanged() { ++revision; }

Rect RectLayout::within(const Rect& parent, float scale) const {
  const Vec2 span = anchorMax_ - anchorMin_;
  const Vec2 extra = sizeDelta_ * scale, shift = position_ * scale;
  const float width = parent.w * span.x + extra.x, height = parent.h * span.y + extra.y;
  const float left = parent.w * anchorMin_.x + shift.x - extra.x * pivot_.x;
  const float bottom = parent.h * anchorMin_.y + shift.y - extra.y * pivot_.y;
  // Flips y to grow downwards: in a parent 100 high, a box 20 high with bottom 10 starts at 70.
  return {parent.x + left, parent.y + parent.h - bottom - height, width, height};
}

}  // namespace platform
