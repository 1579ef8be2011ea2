#include "platform/assets/pixel_codec.h"

#include <algorithm>
#include <memory>

#include "platform/assets/run_coder.h"
#include "platform/system/parallel.h"

namespace platform {
namespace {

// Each stripe learns its odds anew, which costs bytes, so a picture gets no more stripes than its work calls for.
constexpr std::size_t kRunsPerStripe = 12000, kMostStripes = 16;
// Drawing so many pixels takes about as long as decoding one run.
constexpr std::size_t kPixelsPerRun = 48;

// One row both as runs and pixel by pixel, with its outermost pixels repeated on either side.
class Line {
 public:
  explicit Line(int width) : inks_(width + 2 + kBlock), steps_(width + 2) {}

  void assign(const Runs& runs) {
    runs_ = runs;
    for (auto run = runs.begin(); run + 1 != runs.end(); ++run) {
      // Whole blocks are quickest, and the next run covers what they spill.
      for (int x = run->start; x < run[1].start; x += kBlock) std::fill_n(&inks_[x + 1], kBlock, Ink{run->ink});
    }
    inks_.front() = inks_[1];
    inks_[runs.back().start + 1] = inks_[runs.back().start];
    std::ranges::fill(steps_, 0);
  }

  const Run* runs() const { return runs_.data(); }
  const Ink* inks() const { return &inks_[1]; }
  std::uint8_t* steps() { return &steps_[1]; }

 private:
  static constexpr int kBlock = 16;

  Runs runs_;
  std::vector<Ink> inks_;
  std::vector<std::uint8_t> steps_;  // Which shade each pixel has.
};

// Codes rows one behind their runs, as a pixel's shades depend on the row below it as well.
template <typename Coder>
class StripeCoder {
 public:
  StripeCoder(Coder& coder, int width)
      : coder_(coder), runs_(coder, width), width_(width), above_(width), line_(width), below_(width) {}

  // `runsOf(y)` is what an encoder writes. `withRow(y, shade)` calls `shade` with a row of pixels: an encoder's are
  // those to come near to, and a decoder's are painted.
  template <typename RunsOf, typename WithRow>
  void code(int top, int bottom, RunsOf runsOf, WithRow withRow) {
    const Runs* runs = &runs_.code(runsOf(top));
    above_.assign(*runs);
    line_.assign(*runs);
    for (int y = top; y < bottom; ++y) {
      if (y + 1 < bottom) runs = &runs_.code(runsOf(y + 1));
      below_.assign(*runs);
      withRow(y, [this](Row row) { codeLine(row); });
      std::swap(above_, line_);
      std::swap(line_, below_);
    }
  }

 private:
  using Row = std::conditional_t<Coder::kEncodes, const Ink*, Ink*>;

  static constexpr int kLevels = Shades::kMostSteps + 1;

  static bool isEdge(Ink a, Ink b) { return contrast(a, b) >= Shades::kFaintestEdge; }

  // Only the ends of a run can be shaded, and those parts of it that have another ink above or below.
  void codeLine(Row row) {
    if constexpr (!Coder::kEncodes) std::copy_n(line_.inks(), width_, row);
    const Run *upper = above_.runs(), *lower = below_.runs();
    for (const Run* run = line_.runs(); run->start < width_; ++run) {
      const int end = run[1].start;
      codePixel(row, run->start);
      for (int x = run->start + 1; x < end - 1;) {
        while (upper[1].start <= x) ++upper;
        while (lower[1].start <= x) ++lower;
        const int stop = std::min({upper[1].start, lower[1].start, end - 1});
        if (isEdge(run->ink, upper->ink) || isEdge(run->ink, lower->ink)) {
          for (; x < stop; ++x) codePixel(row, x);
        }
        x = stop;
      }
      if (end - 1 > run->start) codePixel(row, end - 1);
    }
  }

  void codePixel(Row row, int x) {
    const Ink *up = above_.inks() + x, *here = line_.inks() + x, *down = below_.inks() + x;
    const Ink own = *here;
    const Shades shades(own, {here[-1], here[1], *up, *down});
    if (shades.steps() == 0) return;

    const Ink other = shades.other();
    const int sides = (here[-1] == other) | (here[1] == other) << 1 | (*up == other) << 2 | (*down == other) << 3;
    const int corners = (up[-1] == other) | (up[1] == other) << 1 | (down[-1] == other) << 2 | (down[1] == other) << 3;
    const std::uint8_t* const stepsAbove = above_.steps() + x;
    std::uint8_t* const steps = line_.steps() + x;
    const int near = steps[-1] * kLevels + *stepsAbove, far = stepsAbove[-1] * kLevels + stepsAbove[1];
    auto& odds = odds_[shades.steps() - 1][sides][corners][near][far];
    auto& relatives = relatives_[shades.steps() - 1][sides][near];

    int wanted = 0, step = 0;
    if constexpr (Coder::kEncodes) wanted = shades.nearest(row[x]);
    while (step < shades.steps() && codeBit(coder_, odds[step], relatives[step], wanted > step)) ++step;
    *steps = step;
    if constexpr (!Coder::kEncodes) row[x] = shades.at(step);
  }

  Coder& coder_;
  RunCoder<Coder> runs_;
  int width_;
  Line above_, line_, below_;
  Odds odds_[Shades::kMostSteps][16][16][kLevels * kLevels][kLevels * kLevels][Shades::kMostSteps];
  Odds relatives_[Shades::kMostSteps][16][kLevels * kLevels][Shades::kMostSteps];
};

std::vector<Runs> runsOf(const Inks& areas) {
  std::vector<Runs> rows(areas.height);
  for (int y = 0; y < areas.height; ++y) {
    const Ink* const inks = areas.row(y);
    for (int x = 0; x < areas.width; ++x) {
      if (x == 0 || inks[x] != inks[x - 1]) rows[y].push_back({x, inks[x]});
    }
    rows[y].push_back({areas.width});
  }
  return rows;
}

// The rows that the stripes end before, chosen so that each takes about as long.
std::vector<int> stripeBottoms(const std::vector<Runs>& rows, int width) {
  const auto work = [&](const Runs& row) { return row.size() + width / kPixelsPerRun; };
  std::size_t total = 0, passed = 0;
  for (const Runs& row : rows) total += work(row);
  const std::size_t count = std::min(total / kRunsPerStripe + 1, kMostStripes);
  std::vector<int> bottoms;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    passed += work(rows[y]);
    if (passed * count >= total * (bottoms.size() + 1)) bottoms.push_back(y + 1);
  }
  return bottoms;
}

}  // namespace

std::string encodePixels(const Inks& areas, const Inks& wanted) {
  const std::vector<Runs> rows = runsOf(areas);
  ByteWriter out;
  int top = 0;
  for (const int bottom : stripeBottoms(rows, areas.width)) {
    RangeEncoder coder;
    std::make_unique<StripeCoder<RangeEncoder>>(coder, areas.width)
        ->code(
            top, bottom, [&](int y) -> const Runs& { return rows[y]; },
            [&](int y, auto shade) { shade(wanted.row(y)); });
    out.number(bottom - top - 1);
    out.text(coder.finish());
    top = bottom;
  }
  // This gains nothing but the checksum.
  return compress(out.bytes());
}

void decodePixels(std::string_view encoded, int width, int height, const RowReader& reader) {
  struct Stripe {
    int top, bottom;
    std::string_view bytes;
  };
  const std::string bytes = decompress(encoded);
  ByteReader in(bytes);
  std::vector<Stripe> stripes;
  for (int top = 0; top < height; top = stripes.back().bottom) {
    stripes.push_back({top, top + 1 + static_cast<int>(in.numberBelow(height - top)), in.text()});
  }
  if (!in.rest().empty()) throw DamagedData("a picture has the wrong size");

  inParallel(stripes.size(), [&](std::size_t i) {
    const Stripe& stripe = stripes[i];
    RangeDecoder coder(stripe.bytes);
    std::vector<Ink> row(width);
    const auto handOver = [&](int y, auto shade) {
      shade(row.data());
      reader(stripe.top, y, row.data());
    };
    const auto unknown = [](int) { return Runs{}; };
    std::make_unique<StripeCoder<RangeDecoder>>(coder, width)->code(stripe.top, stripe.bottom, unknown, handOver);
  });
}

}  // namespace platform
