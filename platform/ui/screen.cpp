/*
 * Flattens the object tree into a list of graphics with boxes and clips, from which it answers
 * both what to draw and what a touch hits. Canvases are sorted and each is walked parent first, so
 * later entries lie on top; drawing keeps that order and tapping reverses it. While a hold lives,
 * drawing repeats the last list and tapping finds nothing.
 */
#include "platform/ui/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/per_run.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

namespace platform {
namespace {

PerRun<int> holds;
PerRun<std::vector<DrawItem>> lastDrawn;

struct Placed {
  Graphic* graphic;
  Rect rect, clip;
  float scale;
};

struct TapArea {
  Rect rect;
  Object* button;  // Empty where the area only swallows taps.
};

void findCanvases(Object& object, std::vector<Canvas*>& found) {
  if (!object.activeSelf()) return;
  // The search stops at the first canvas on each path; one nested in it is placed as ordinary
  // content.
  if (Canvas* canvas = object.get<Canvas>()) return found.push_back(canvas);
  for (const auto& child : object.children()) findCanvases(*child, found);
}

// An empty box does not end the walk, because children may still get a size from their own
// `sizeDelta`.
void place(const Object& object, const Rect& rect, Rect clip, float scale, std::vector<Placed>& placed) {
  // Views wait beside the screen, and nothing that they hold needs a look.
  if (!object.activeSelf() || (!rect.empty() && rect.intersect(clip).empty())) return;
  if (Graphic* graphic = object.get<Graphic>()) placed.push_back({graphic, rect, clip, scale});
  // `clip` is a copy, so the narrowing reaches the children but not the siblings.
  if (object.layout().clips()) clip = clip.intersect(rect);
  for (const auto& child : object.children()) place(*child, child->layout().within(rect, scale), clip, scale, placed);
}

std::vector<Placed> graphicsOnScreen() {
  std::vector<Canvas*> canvases;
  for (Object* root : engine().roots()) findCanvases(*root, canvases);
  // Stable, so among canvases of equal order the one found later lies on top.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
  std::vector<Placed> placed;
  for (const Canvas* canvas : canvases) place(canvas->object(), kScreen, kScreen, canvas->scale(), placed);
  return placed;
}

// Climbs to the nearest button. A disabled one yields null instead of a search further up, so it
// swallows the tap.
Object* buttonOver(Object* object) {
  for (; object; object = object->parent()) {
    if (const Button* button = object->get<Button>()) return button->enabled() ? object : nullptr;
  }
  return nullptr;
}

// Topmost first.
std::vector<TapArea> tapAreas() {
  std::vector<TapArea> areas;
  if (screenHeld()) return areas;
  for (const Placed& each : graphicsOnScreen()) {
    if (!each.graphic->hasTapArea() || !each.graphic->takesTaps()) continue;
    areas.push_back({each.rect.intersect(each.clip), buttonOver(&each.graphic->object())});
  }
  std::ranges::reverse(areas);
  return areas;
}

Object* hit(const std::vector<TapArea>& areas, Vec2 point) {
  const auto top = std::ranges::find_if(areas, [&](const TapArea& area) { return area.rect.contains(point); });
  return top == areas.end() ? nullptr : top->button;
}

// The edges of the areas above cut this one into cells that are each wholly free or wholly covered.
std::optional<Vec2> freePoint(const std::vector<TapArea>& areas, const TapArea& wanted) {
  const Rect& rect = wanted.rect;
  if (hit(areas, rect.centre()) == wanted.button) return rect.centre();

  std::vector<float> xs{rect.x, rect.x + rect.w}, ys{rect.y, rect.y + rect.h};
  // Walks by address, so `wanted` must be an element of `areas` itself and not a copy.
  for (const TapArea* above = areas.data(); above != &wanted; ++above) {
    const Rect overlap = above->rect.intersect(rect);
    if (overlap.empty()) continue;
    if (overlap == rect) return std::nullopt;
    xs.insert(xs.end(), {overlap.x, overlap.x + overlap.w});
    ys.insert(ys.end(), {overlap.y, overlap.y + overlap.h});
  }
  std::ranges::sort(xs);
  std::ranges::sort(ys);

  const auto distance = [&](Vec2 p) { return std::hypot(p.x - rect.centre().x, p.y - rect.centre().y); };
  std::optional<Vec2> best;
  // Say the area is 100 by 50 at x 0 and another button covers x from 40 to 60: xs are 0, 40, 60,
  // 100. The middle cell is covered; the outer centres, 20 and 80, are equally far off, and the
  // first is kept.
  for (std::size_t i = 1; i < xs.size(); ++i) {
    for (std::size_t j = 1; j < ys.size(); ++j) {
      const Rect cell{xs[i - 1], ys[j - 1], xs[i] - xs[i - 1], ys[j] - ys[j - 1]};
      // Skips slivers under one unit, among them the empty cells that repeated edges make.
      if (cell.w < 1 || cell.h < 1 || (best && distance(*best) <= distance(cell.centre()))) continue;
      if (hit(areas, cell.centre()) == wanted.button) best = cell.centre();
    }
  }
  return best;
}

bool covers(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
         outer.y + outer.h >= inner.y + inner.h;
}

}  // namespace

std::vector<DrawItem> drawList() {
  if (screenHeld()) return *lastDrawn;
  std::vector<DrawItem> items;
  for (const Placed& each : graphicsOnScreen()) {
    if (!each.graphic->drawn() || each.graphic->color().a <= 0) continue;
    DrawItem item{.rect = each.rect, .clip = each.clip, .color = each.graphic->color()};
    if (const auto* image = dynamic_cast<Image*>(each.graphic)) item.sprite = image->sprite();
    if (const auto* label = dynamic_cast<Label*>(each.graphic)) {
      item.text = label->text();
      item.style = label->style();
      // The style's size is in canvas units, whereas the box already carries the scale.
      item.style.size *= each.scale;
    }
    // One picture must cover an item's visible part alone; an item that two cover only together
    // stays in.
    if (item.sprite && item.sprite->opaque() && item.color.a >= 1) {
      const Rect solid = item.rect.intersect(item.clip);
      std::erase_if(items, [&](const DrawItem& below) { return covers(solid, below.rect.intersect(below.clip)); });
    }
    if (item.sprite || !item.text.empty()) items.push_back(std::move(item));
  }
  *lastDrawn = items;
  return items;
}

// Holds nest: the screen is free again once the count is back at zero.
ScreenHold::ScreenHold() : run_(runNumber()) { ++*holds; }

// A hold left over from an earlier run has nothing more to release. The last one tells whoever shows the screen that
// there is a new picture, even where nothing changed while it was held.
ScreenHold::~ScreenHold() {
  if (run_ == runNumber() && --*holds == 0) markScreenChanged();
}

bool screenHeld() { return *holds > 0; }

// Climbs to the nearest canvas, which counts as the whole screen, then applies the layouts from
// the outside in. Without a canvas the root is laid out in the screen at scale 1. Clips and
// inactive parents are ignored.
Rect screenRect(const Object& object) {
  std::vector<const Object*> path;
  const Object* top = &object;
  for (; top && !top->get<Canvas>(); top = top->parent()) path.push_back(top);
  const float scale = top ? top->get<Canvas>()->scale() : 1;
  Rect rect = kScreen;
  for (auto step = path.rbegin(); step != path.rend(); ++step) rect = (*step)->layout().within(rect, scale);
  return rect;
}

Object* buttonAt(Vec2 point) { return hit(tapAreas(), point); }

std::vector<Reach> reachableButtons() {
  const auto areas = tapAreas();
  std::vector<Reach> found;
  for (const TapArea& area : areas) {
    // A button with several areas is listed once, at the topmost area that has a free point.
    if (!area.button || std::ranges::count(found, area.button, &Reach::object)) continue;
    if (const auto point = freePoint(areas, area)) found.push_back({area.button, *point});
  }
  return found;
}

// Empty while the screen is held, since there are no areas then.
std::optional<Vec2> pointReaching(const Object& button) {
  const auto areas = tapAreas();
  for (const TapArea& area : areas) {
    if (area.button != &button) continue;
    if (const auto point = freePoint(areas, area)) return point;
  }
  return std::nullopt;
}

}  // namespace platform
