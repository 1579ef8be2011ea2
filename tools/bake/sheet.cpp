/*
 * Draws sheets of views, pictures and props from drafts, without baking them. A tile stacks the
 * SVG of the drafts that are on as layers, and writePages lays the tiles out; settling serves just
 * to find the bounds of spots and check their size. Tiles are made side by side but kept by index,
 * so a sheet follows the order of its input.
 */
#include "tools/bake/sheet.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <set>

#include "platform/system/parallel.h"
#include "tools/bake/pages.h"
#include "tools/bake/settle.h"
#include "tools/bake/text.h"

namespace bake {
namespace {

using platform::NodeData;
using platform::Rect;
using platform::Vec2;

bool matches(const std::vector<std::string>& patterns, const std::string& name) {
  return std::ranges::any_of(patterns,
                             [&](const auto& pattern) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
}

bool selects(const std::vector<std::string>& patterns, const std::string& name) {
  return patterns.empty() || matches(patterns, name);
}

Rect moved(Rect box, Vec2 by) { return {box.x + by.x, box.y + by.y, box.w, box.h}; }

bool drawsAnything(const Draft& draft) { return draft.drawing || std::ranges::any_of(draft.children, drawsAnything); }

PlacedPicture boundsOnly(const Drawing& drawing) {
  const Canvas canvas = render(drawing);
  return {canvas.onScreen(canvas.inked()), nullptr};
}

// Only a label's first line is shown, and it is not wrapped.
std::string labelDrawing(const NodeData& node) {
  const auto& [text, style, color] = *node.label;
  // The alignments must count 0, 1, 2, as they index kAnchors. In SVG y is the baseline, put 0.88
  // of the size below the line's top: height 60, size 20 and down 1 give 20 + 17.6 = 37.6 below
  // the rect's top.
  const int across = static_cast<int>(style.horizontal), down = static_cast<int>(style.vertical);
  constexpr std::array kAnchors{"start", "middle", "end"};
  return fmt::format(R"svg(<text x="{}" y="{}" font-size="{}" text-anchor="{}" fill="rgb({},{},{})">{}</text>)svg",
                     node.rect.x + node.rect.w * across / 2,
                     node.rect.y + (node.rect.h - style.size) * down / 2 + style.size * 0.88, style.size,
                     kAnchors[across], color.r * 255, color.g * 255, color.b * 255,
                     escapeXml(text.substr(0, text.find('\n'))));
}

// The name stands at the top of a spot that is on and at the bottom of one that is off, so the two
// stay apart when such spots share an area.
std::string spotDrawing(const NodeData& spot, const Rect& box, bool on) {
  return fmt::format(
      R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="{4}" fill-opacity=".08" stroke="{4}" stroke-width="2.5" )"
      R"(stroke-dasharray="{5}"/><text x="{6}" y="{7}" font-size="15" fill="{4}" stroke="#fff" stroke-width="3" )"
      R"(paint-order="stroke">{8}</text>)",
      box.x, box.y, box.w, box.h, on ? "#e0007a" : "#0060e0", on ? "none" : "8 5", box.x + 4,
      on ? box.y + 16 : box.y + box.h - 6, escapeXml(spot.name));
}

// The tiles of one view: as it starts, and with --frames once more for each hidden picture.
class ViewTiles {
 public:
  ViewTiles(const Draft& view, Rect area, const SheetOptions& options, Problems& problems)
      : view_(view), area_(area), options_(options), problems_(problems) {}

  void appendTo(std::vector<Tile>& tiles) {
    // Comes first, as the tiles use spots_. Nothing is revealed yet, so frames show the spots as
    // they are at the start.
    outlineSpots(view_, {});
    tiles.push_back(tile(view_.node.name));
    if (options_.frames) appendFrames(view_, tiles);
  }

 private:
  // Offsets count y upwards and drawings downwards: an offset of 5, 20 shifts by 5, -20.
  static Vec2 shiftOf(const Draft& draft) { return {draft.node.offset.x, -draft.node.offset.y}; }

  // `show` is asked before `hide`, so a name in both is on, and `hide` overrules just the node's
  // own `on`. Nameless drafts count as on.
  bool isOn(const Draft& draft) const {
    if (revealed_.contains(&draft) || draft.node.name.empty()) return true;
    return matches(options_.show, draft.node.name) || (draft.node.on && !matches(options_.hide, draft.node.name));
  }

  // A hidden child stays revealed while its own children are framed, even if `only` leaves it out,
  // as they would not be drawn inside a hidden parent. Hidden siblings a and b give "+ a" and "+
  // b" with one each; with `cumulative`, "+ b" shows both.
  void appendFrames(const Draft& parent, std::vector<Tile>& tiles) {
    for (const Draft& child : parent.children) {
      const bool hidden = !isOn(child) && !matches(options_.hide, child.node.name) && drawsAnything(child);
      const bool framed = hidden && selects(options_.only, child.node.name);
      if (hidden) revealed_.insert(&child);
      if (framed) tiles.push_back(tile("+ " + child.node.name));
      appendFrames(child, tiles);
      if (!framed || !options_.cumulative) revealed_.erase(&child);
    }
  }

  // Settling a spot also reports one that is too small, so it is done with or without --spots.
  void outlineSpots(const Draft& draft, Vec2 shift) {
    shift = shift + shiftOf(draft);
    if (draft.node.button) {
      const Rect box = settle(draft, boundsOnly, problems_).rect;
      spots_ += spotDrawing(draft.node, moved(box, shift), isOn(draft));
    }
    for (const Draft& child : draft.children) outlineSpots(child, shift);
  }

  // Layers pile up in painting order: drawing, label, then children on top. A draft that is off
  // takes its whole subtree with it. Clips narrow on the way down, and as shift and clip are
  // copies, siblings do not affect one another.
  void addLayers(const Draft& draft, Vec2 shift, Rect clip, std::vector<Layer>& layers) const {
    if (!isOn(draft)) return;
    shift = shift + shiftOf(draft);
    if (draft.node.clip) clip = clip.intersect(moved(draft.node.rect, shift));
    if (const auto& drawing = draft.drawing) {
      layers.push_back({drawing->svg, shift, drawing->area ? clip.intersect(moved(*drawing->area, shift)) : clip});
    }
    if (draft.node.label) layers.push_back({annotation(labelDrawing(draft.node)), shift, clip});
    for (const Draft& child : draft.children) addLayers(child, shift, clip, layers);
  }

  Tile tile(std::string caption) const {
    Tile tile{std::move(caption), view_.where, area_, {}};
    addLayers(view_, {}, area_, tile.layers);
    // Added last to lie on top, and without a shift, as outlineSpots has already moved the spots.
    if (options_.spots) tile.layers.push_back({annotation(spots_), {}, area_});
    return tile;
  }

  const Draft& view_;
  Rect area_;
  const SheetOptions& options_;
  Problems& problems_;
  std::set<const Draft*> revealed_;
  std::string spots_;
};

std::vector<Tile> fileTiles(const ViewFile& file, const PropTiers& props, const SheetOptions& options,
                            Problems& problems) {
  std::vector<Tile> tiles;
  const auto wanted = [&](const std::string& name) { return selects(options.patterns, name); };
  for (const Draft& view : draftFile(file, props, problems, wanted)) {
    ViewTiles(view, file.inBand ? kPictureBand : view.node.rect, options, problems).appendTo(tiles);
    if (file.kind == ViewFile::Kind::Pictures) tiles.back().caption = Path(view.node.name).filename();
  }
  return tiles;
}

Tile propTile(const Cursor& prop, const PropTiers& props, Problems& problems) {
  Tile tile{prop.get("id"), prop.where(), {-50, -50, 100, 100}, {}};
  try {
    const Drawing drawing = drawWhole(expandProp(prop, props, problems));
    const Rect ink = boundsOnly(drawing).rect;
    if (ink.empty()) return tile;
    // A square 8% larger than the longer side, round the ink's centre: ink of 100 x 50 gives a
    // side of 108. The cross at the prop's origin scales with it, so it looks alike on small and
    // large props.
    const float side = std::max(ink.w, ink.h) * 1.08f;
    tile.area = {ink.centre().x - side / 2, ink.centre().y - side / 2, side, side};
    tile.caption += fmt::format(" ({:.0f},{:.0f} {:.0f}x{:.0f})", ink.x, ink.y, ink.w, ink.h);
    const auto origin =
        fmt::format(R"(<path d="M-{0} 0H{0}M0 -{0}V{0}" stroke="#e0007a" stroke-width="{1}"/>)", side / 50, side / 300);
    tile.layers = {{drawing.svg, {}, tile.area}, {annotation(origin), {}, tile.area}};
  } catch (const ContentError& error) {
    problems.add(tile.where, error.what());
  }
  return tile;
}

}  // namespace

std::vector<Path> writeViewSheet(const std::vector<ViewFile>& files, const PropTiers& props,
                                 const SheetOptions& options, Problems& problems) {
  std::vector<std::vector<Tile>> tilesOfFile(files.size());
  std::vector<Problems> problemsOfFile(files.size());
  platform::inParallel(files.size(),
                       [&](std::size_t i) { tilesOfFile[i] = fileTiles(files[i], props, options, problemsOfFile[i]); });

  std::vector<Tile> tiles;
  for (auto& some : tilesOfFile) tiles.insert(tiles.end(), some.begin(), some.end());
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Problems of files that were not asked for are left out, unless no file gave a tile, as they
    // may then be the reason.
    const bool askedFor = !tilesOfFile[i].empty() || selects(options.patterns, files[i].path.stem());
    if (askedFor || tiles.empty()) problems.add(problemsOfFile[i]);
  }
  // The first file decides the tile size for the whole sheet.
  const bool icons = !files.empty() && files[0].kind == ViewFile::Kind::Pictures;
  return writePages(tiles, icons, options, problems);
}

std::vector<Path> writePropSheet(const std::vector<Cursor>& shown, const PropTiers& props, const SheetOptions& options,
                                 Problems& problems) {
  std::vector<Cursor> wanted = shown;
  std::erase_if(wanted, [&](const Cursor& prop) { return !selects(options.patterns, prop.get("id")); });
  std::vector<Tile> tiles(wanted.size());
  platform::inParallel(wanted.size(), [&](std::size_t i) { tiles[i] = propTile(wanted[i], props, problems); });
  return writePages(tiles, true, options, problems);
}

}  // namespace bake
