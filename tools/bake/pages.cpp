/*
 * Lays tiles out in a grid, paints each from its SVG layers, and writes PNG pages. writePages()
 * cuts the list into pages; a Grid fixes all positions in its constructor, and save() then draws
 * the captions in one go and the tiles in parallel. A content fault in a layer becomes a problem
 * of its tile, not the end of the page.
 */
#include "tools/bake/pages.h"

#include <fmt/format.h>

#include <cmath>
#include <span>

#include "platform/system/parallel.h"
#include "tools/bake/canvas.h"
#include "tools/bake/text.h"

namespace bake {
namespace {

constexpr int kWidestSheet = 2000, kGap = 6, kCaptionHeight = 22, kCaptionSize = 16;
constexpr std::size_t kViewsOnPage = 24, kSmallTilesOnPage = 48;

std::string backdrop(const platform::Rect& box, std::string_view color) {
  return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", box.x - 8, box.y - 8, box.w + 16,
                     box.h + 16, color);
}

// Kana and kanji take three bytes and are twice as wide as Latin letters.
double widthInEms(std::string_view text) {
  double width = 0;
  for (const char c : text) width += c & 0x80 ? 1 / 3.0 : 0.5;
  return width;
}

class Grid {
 public:
  Grid(std::span<const Tile> tiles, bool small, const SheetOptions& options)
      : tiles_(tiles), captionHeight_(options.noCaptions ? 0 : kCaptionHeight) {
    const int count = tiles.size();
    // Ten tiles give ceil(sqrt(13)) = 4 columns. --width overrides this, and --columns overrides
    // both.
    columns_ = count <= 3 ? count : std::ceil(std::sqrt(count * 1.3));
    if (options.tileWidth > 0) columns_ = std::clamp(kWidestSheet / options.tileWidth, 1, count);
    if (options.columns > 0) columns_ = std::min(options.columns, count);
    // With 4 columns a tile may be 2000 / 4 - 6 = 494 pixels wide, so a small one gets 480 and a
    // view 494.
    width_ = std::min(small && count > 1 ? 480 : 640, kWidestSheet / columns_ - kGap);
    if (options.tileWidth > 0) width_ = options.tileWidth;
    gap_ = count > 1 ? kGap : 0;
    for (int i = 0; i < count; ++i) {
      if (i % columns_ == 0) rowTops_.push_back(0);
      const int height = std::ceil(width_ * tiles[i].area.h / tiles[i].area.w);
      // The last entry is the bottom of the row being filled, which becomes the top of the next.
      // With captions, tiles 100 and 80 high in the first row put the second at 22 + 100 + 6 =
      // 128.
      rowTops_.back() = std::max(rowTops_.back(), top(i) + captionHeight_ + height + gap_);
    }
  }

  void save(const Path& path, Problems& problems) const {
    const platform::Rect whole{0, 0, float(columns_ * (width_ + gap_) - gap_), float(rowTops_.back() - gap_)};
    Canvas page(whole, 1);
    page.draw(annotation(backdrop(whole, "#2b2b30") + captions()));
    std::mutex pageMutex;
    platform::inParallel(tiles_.size(), [&](std::size_t i) {
      const Canvas picture = paint(tiles_[i], problems);
      // Each tile has a canvas of its own; the page is shared, so pasting is locked.
      const std::lock_guard lock(pageMutex);
      page.paste(picture, left(i), top(i) + captionHeight_);
    });
    page.savePng(path);
  }

 private:
  int left(std::size_t i) const { return i % columns_ * (width_ + gap_); }
  int top(std::size_t i) const { return rowTops_[i / columns_]; }

  std::string captions() const {
    std::string drawing;
    for (std::size_t i = 0; i < tiles_.size() && captionHeight_ > 0; ++i) {
      // A long caption shrinks to fit: 40 Latin letters are 20 em, so in a tile 240 wide they get
      // 236 / 20 = 11.8 instead of 16.
      const double size = std::min<double>(kCaptionSize, (width_ - 4) / widthInEms(tiles_[i].caption));
      drawing += fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="#fff">{}</text>)", left(i) + 2,
                             top(i) + kCaptionSize + 1, size, escapeXml(tiles_[i].caption));
    }
    return drawing;
  }

  Canvas paint(const Tile& tile, Problems& problems) const {
    Canvas canvas(tile.area, double(width_) / tile.area.w);
    canvas.draw(annotation(backdrop(tile.area, "#cfd3d6")));
    try {
      for (const Layer& layer : tile.layers) canvas.draw(layer.svg, layer.shift, layer.clip);
    } catch (const ContentError& error) {
      // The layers drawn before the fault stay, and the tile is still pasted.
      problems.add(tile.where, error.what());
    }
    return canvas;
  }

  std::span<const Tile> tiles_;
  int captionHeight_, columns_ = 1, width_ = 0, gap_ = 0;
  std::vector<int> rowTops_{0};
};

}  // namespace

std::string annotation(const std::string& drawing) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="MotoyaLMaru">{}</svg>)", drawing);
}

std::vector<Path> writePages(const std::vector<Tile>& tiles, bool small, const SheetOptions& options,
                             Problems& problems) {
  const std::size_t perPage = small ? kSmallTilesOnPage : kViewsOnPage;
  std::vector<Path> pages;
  // No tiles make no pages, so a Grid has at least one, which its clamp and its divisions need.
  for (std::size_t first = 0; first < tiles.size(); first += perPage) {
    Path path = options.output;
    // After sheet.png come sheet-2.png, sheet-3.png and so on.
    if (first > 0) path.replace_filename(fmt::format("{}-{}.png", path.stem().string(), pages.size() + 1));
    Grid(std::span(tiles).subspan(first, std::min(perPage, tiles.size() - first)), small, options).save(path, problems);
    pages.push_back(path);
  }
  return pages;
}

}  // namespace bake
