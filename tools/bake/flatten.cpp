#include "tools/bake/flatten.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace bake {
namespace {

using platform::channels;
using platform::contrast;
using platform::Ink;
using platform::Inks;

// How far a channel may be off, of 255: within an area, and at worst along an outline.
constexpr int kAreaTolerance = 1, kOutlineTolerance = 28;
// A line too thin to have an inside may be off by one part in so many of its contrast.
constexpr int kThinLineParts = 7;

bool alike(Ink a, Ink b) { return contrast(a, b) <= kAreaTolerance; }

bool liesBetween(Ink ink, Ink a, Ink b) {
  if (alike(ink, a) || alike(ink, b)) return false;
  int agreement = 0;
  for (int i = 0; i < 4; ++i) agreement += (channels(ink)[i] - channels(a)[i]) * (channels(b)[i] - channels(ink)[i]);
  return agreement > 0;
}

// Left, right, above and below. Beyond the border, a pixel is its own neighbour.
std::array<Ink, 4> neighbours(const Inks& inks, int x, int y) {
  const Ink* const here = inks.row(y) + x;
  return {here[-(x > 0)], here[x + 1 < inks.width], here[y > 0 ? -inks.width : 0],
          here[y + 1 < inks.height ? inks.width : 0]};
}

class Palette {
 public:
  // The nearest ink within `tolerance`. Where there is none, `ink` joins the palette.
  Ink snap(Ink ink, int tolerance) {
    Ink nearest = ink;
    int least = tolerance + 1;
    const int green = channels(ink)[1];
    for (int shelf = std::max(green - tolerance, 0); shelf <= std::min(green + tolerance, 255); ++shelf) {
      for (const Ink known : byGreen_[shelf]) {
        if (const int apart = contrast(ink, known); apart < least) least = apart, nearest = known;
      }
    }
    if (least > tolerance) byGreen_[green].push_back(ink);
    return nearest;
  }

 private:
  std::array<std::vector<Ink>, 256> byGreen_;
};

class Flattener {
 public:
  explicit Flattener(const Inks& picture) : picture_(picture), areas_(picture), kinds_(picture.all.size()) {}

  Inks flatten() && {
    classify();
    settleInsides();
    for (const Place& place : thin_) settleThin(place);
    for (const Place& place : outlines_) settleOutline(place);
    for (const Place& place : outlines_) mend(place);
    return std::move(areas_);
  }

 private:
  enum class Kind : std::uint8_t { Inside, Thin, Outline };

  struct Place {
    int x, y;
  };

  std::size_t index(Place place) const { return std::size_t{1} * place.y * picture_.width + place.x; }

  void classify() {
    for (int y = 0; y < picture_.height; ++y) {
      for (int x = 0; x < picture_.width; ++x) {
        const Ink ink = picture_.row(y)[x];
        const auto [left, right, up, down] = neighbours(picture_, x, y);
        if ((alike(ink, left) || alike(ink, right)) && (alike(ink, up) || alike(ink, down))) continue;
        const bool outline = liesBetween(ink, left, right) || liesBetween(ink, up, down);
        kinds_[index({x, y})] = outline ? Kind::Outline : Kind::Thin;
        (outline ? outlines_ : thin_).push_back({x, y});
      }
    }
  }

  // Calls visit(first, end) for each run of one ink inside an area.
  template <typename Visit>
  void forEachInside(Visit visit) {
    const std::size_t size = kinds_.size();
    for (std::size_t start = 0, end; start < size; start = end) {
      const Ink ink = areas_.all[start];
      end = start + 1;
      if (kinds_[start] != Kind::Inside) continue;
      while (end < size && areas_.all[end] == ink && kinds_[end] == Kind::Inside) ++end;
      visit(areas_.all.begin() + start, areas_.all.begin() + end);
    }
  }

  // The commonest inks are kept exactly.
  void settleInsides() {
    std::unordered_map<Ink, std::size_t> counts;
    forEachInside([&](auto first, auto end) { counts[*first] += end - first; });
    std::vector<std::pair<std::size_t, Ink>> ranked;
    for (const auto& [ink, count] : counts) ranked.emplace_back(count, ink);
    std::ranges::sort(ranked, std::greater{});

    std::unordered_map<Ink, Ink> snapped;
    for (const auto& [count, ink] : ranked) snapped[ink] = palette_.snap(ink, kAreaTolerance);
    forEachInside([&](auto first, auto end) { std::fill(first, end, snapped[*first]); });
  }

  // Of the inks settled around `place`, the one nearest to its own. Thin pixels settle in reading order.
  std::optional<Ink> nearestAround(Place place, bool thinAreSettled) const {
    const Ink ink = picture_.all[index(place)];
    std::optional<Ink> nearest;
    int least = 256;
    for (int y = std::max(place.y - 1, 0); y <= std::min(place.y + 1, picture_.height - 1); ++y) {
      for (int x = std::max(place.x - 1, 0); x <= std::min(place.x + 1, picture_.width - 1); ++x) {
        const std::size_t at = index({x, y});
        const bool settled =
            kinds_[at] == Kind::Inside || (kinds_[at] == Kind::Thin && (thinAreSettled || at < index(place)));
        if (!settled) continue;
        if (const int apart = contrast(ink, areas_.all[at]); apart < least) least = apart, nearest = areas_.all[at];
      }
    }
    return nearest;
  }

  void settleThin(Place place) {
    const Ink ink = picture_.all[index(place)];
    const auto near = nearestAround(place, false);
    int strongest = 0;
    for (const Ink other : neighbours(picture_, place.x, place.y))
      strongest = std::max(strongest, contrast(ink, other));
    const int tolerance = kAreaTolerance + strongest / kThinLineParts;
    const bool joins = near && contrast(ink, *near) <= tolerance;
    areas_.all[index(place)] = joins ? *near : palette_.snap(ink, tolerance);
  }

  void settleOutline(Place place) {
    const auto near = nearestAround(place, true);
    areas_.all[index(place)] = near ? *near : palette_.snap(picture_.all[index(place)], 2 * kAreaTolerance);
  }

  // Where three inks meet, or a line is finer than a pixel, no shade may do, and the pixel gets an ink of its own.
  void mend(Place place) {
    const Ink wanted = picture_.all[index(place)];
    Ink& ink = areas_.all[index(place)];
    const platform::Shades shades(ink, neighbours(areas_, place.x, place.y));
    if (contrast(shades.at(shades.nearest(wanted)), wanted) > kOutlineTolerance) {
      ink = palette_.snap(wanted, kOutlineTolerance / 2);
    }
  }

  const Inks& picture_;
  Inks areas_;
  std::vector<Kind> kinds_;
  std::vector<Place> thin_, outlines_;
  Palette palette_;
};

}  // namespace

Inks inksOf(const platform::Pixels& pixels) {
  Inks inks{pixels.width, pixels.height, std::vector<Ink>(pixels.rgba.size() / sizeof(Ink))};
  std::memcpy(inks.all.data(), pixels.rgba.data(), pixels.rgba.size());
  for (Ink& ink : inks.all) ink = platform::premultiplied(channels(ink));
  return inks;
}

Inks flatten(const Inks& picture) { return Flattener(picture).flatten(); }

}  // namespace bake
