/*
 * Turns a draft into a finished node, with a callback that supplies the picture and ink bounds of
 * a drawing. Bounds are gathered from the bottom up: children are settled first, and what they
 * cover joins the node's own ink before its rect is set and checked.
 */
#include "tools/bake/settle.h"

#include <fmt/format.h>

#include "tools/bake/transform.h"

namespace bake {
namespace {

using platform::NodeData;
using platform::Rect;

// The limit in effect is 55.9: a side of 55.95 passes and one of 55.8 is reported.
constexpr float kSmallestSpot = 56, kSpotTolerance = 0.1f;

class Settler {
 public:
  Settler(const std::function<PlacedPicture(const Drawing&)>& pictureOf, Problems& problems)
      : pictureOf_(pictureOf), problems_(problems) {}

  // `extent` grows by what the node covers, which is nothing for a blank one.
  NodeData settle(const Draft& draft, Rect& extent) const {
    NodeData node = draft.node;
    Rect ink;
    if (draft.drawing) {
      PlacedPicture placed = place(draft);
      ink = placed.rect;
      node.picture = std::move(placed.picture);
    }
    for (const Draft& child : draft.children) {
      Rect covered;
      NodeData settled = settle(child, covered);
      if (!settled.name.empty() || !covered.empty()) node.children.push_back(std::move(settled));
      ink = unite(ink, covered);
    }
    // A sized node keeps its rect and passes it up even when blank. Any other takes the bounds of
    // its ink, or keeps the draft's rect if there is none.
    if (!draft.sized && !ink.empty()) node.rect = ink;
    extent = unite(extent, draft.sized ? node.rect : ink);

    // Compared after the rect is set, as a node without a size may take its bounds from this very
    // child.
    if (node.children.size() == 1 && node.children[0].name.empty() && node.children[0].rect == node.rect) {
      node.picture = node.children[0].picture;
      node.children.clear();
    }
    if (ink.empty() && !draft.mayBeBlank && !node.name.empty() && node.children.empty()) {
      problems_.add(draft.where, fmt::format("\"{}\" has no ink inside its view", node.name));
    } else if (node.button && std::min(node.rect.w, node.rect.h) < kSmallestSpot - kSpotTolerance) {
      problems_.add(draft.where, fmt::format("the spot \"{}\" is {:.4g} x {:.4g} inside its view, under {} x {}",
                                             node.name, node.rect.w, node.rect.h, kSmallestSpot, kSmallestSpot));
    }
    return node;
  }

 private:
  // A drawing that fails is reported and then counts as one without ink, so the rest of the view
  // still settles.
  PlacedPicture place(const Draft& draft) const {
    try {
      return pictureOf_(*draft.drawing);
    } catch (const ContentError& error) {
      problems_.add(draft.where, error.what());
      return {};
    }
  }

  const std::function<PlacedPicture(const Drawing&)>& pictureOf_;
  Problems& problems_;
};

}  // namespace

Canvas render(const Drawing& drawing) {
  Canvas canvas(drawing.area ? *drawing.area : roughBounds(drawing.svg), kPixelsPerUnit);
  canvas.draw(drawing.svg);
  return canvas;
}

NodeData settle(const Draft& draft, const std::function<PlacedPicture(const Drawing&)>& pictureOf, Problems& problems) {
  Rect extent;
  return Settler(pictureOf, problems).settle(draft, extent);
}

}  // namespace bake
