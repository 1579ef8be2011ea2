#include "platform/draw/resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// The four channels of an ink in one register.
using Sum = float __attribute__((vector_size(16)));
using Short = std::uint16_t __attribute__((vector_size(8)));
using Whole = std::int32_t __attribute__((vector_size(16)));

// The weights of a pixel that is wholly covered add up to this, so that sums of bytes just fit into 16 bits.
constexpr int kFullWeight = 256;

// The source pixels along one axis that make up one new pixel.
struct Span {
  int first, end;
  const float* weights;
};

class Axis {
 public:
  Axis(int sourceLength, float start, float length, bool solidEdges)
      : spans_(static_cast<std::size_t>(std::ceil(start + length))) {
    const double step = sourceLength / length;
    // A window of one source pixel interpolates linearly when enlarging.
    const double window = std::max(step, 1.0);
    reach_ = static_cast<int>(window) + 2;
    weights_.resize(spans_.size() * reach_);
    for (std::size_t i = 0; i < spans_.size(); ++i) {
      double from = (i + 0.5 - start) * step - window / 2;
      if (solidEdges) from = std::max(0.0, std::min(from, sourceLength - window));
      const auto weightUpTo = [&](int at) {
        return std::lround(std::clamp((at - from) / window, 0.0, 1.0) * kFullWeight);
      };
      const int first = std::clamp(static_cast<int>(from), 0, sourceLength);
      const int end =
          std::clamp(static_cast<int>(std::ceil(from + window)), first, std::min(first + reach_, sourceLength));
      float* const weights = &weights_[i * reach_];
      for (int at = first; at < end; ++at) weights[at - first] = weightUpTo(at + 1) - weightUpTo(at);
      spans_[i] = {first, end, weights};
    }
  }
  Axis(const Axis&) = delete;

  const std::vector<Span>& spans() const { return spans_; }
  int size() const { return static_cast<int>(spans_.size()); }
  // No span is longer.
  int reach() const { return reach_; }

 private:
  std::vector<Span> spans_;
  std::vector<float> weights_;
  int reach_;
};

void addRow(const std::vector<Ink>& row, std::uint16_t weight, std::uint16_t* __restrict sums) {
  const auto* const bytes = reinterpret_cast<const std::uint8_t*>(row.data());
  for (std::size_t at = 0, count = sizeof(Ink) * row.size(); at < count; ++at) sums[at] += bytes[at] * weight;
}

void store(const Span& column, const std::uint16_t* sums, std::uint8_t* pixel) {
  Sum sum{};
  for (int x = column.first; x < column.end; ++x) {
    Short part;
    std::memcpy(&part, sums + 4 * x, sizeof part);
    sum += __builtin_convertvector(__builtin_convertvector(part, Whole), Sum) * column.weights[x - column.first];
  }
  constexpr float kFull = kFullWeight * kFullWeight;
  if (sum[3] < kFull / 2) return;
  const float unweighted = 255 / sum[3];
  const Whole bytes = __builtin_convertvector(sum * Sum{unweighted, unweighted, unweighted, 1 / kFull} + 0.5f, Whole);
  for (int channel = 0; channel < 4; ++channel) pixel[channel] = bytes[channel];
}

// Makes each new row as soon as its source rows have come, so that the source is never in memory as a whole.
class Resampler {
 public:
  Resampler(const Picture& source, const Rect& area, bool solidEdges)
      : sourceWidth_(source.width()),
        columns_(source.width(), area.x, area.w, solidEdges),
        rows_(source.height(), area.y, area.h, solidEdges),
        kept_(source.height()),
        made_(rows_.size()),
        result_{columns_.size(), rows_.size(),
                std::vector<std::uint8_t>(sizeof(Ink) * columns_.size() * rows_.size())} {}

  void take(int top, int y, const Ink* inks) {
    // The first and last rows of a stripe stay, for the new rows that lie across two stripes.
    if (const int spent = y - rows_.reach(); spent >= top + rows_.reach()) kept_[y].swap(kept_[spent]);
    kept_[y].assign(inks, inks + sourceWidth_);
    for (const Span& row : std::ranges::equal_range(rows_.spans(), y + 1, {}, &Span::end)) {
      if (row.first >= top) make(&row - rows_.spans().data());
    }
  }

  Pixels finish() && {
    for (int y = 0; y < rows_.size(); ++y) {
      if (!made_[y]) make(y);
    }
    return std::move(result_);
  }

 private:
  void make(std::size_t y) {
    thread_local std::vector<std::uint16_t> sums;
    sums.assign(4 * sourceWidth_, 0);
    const auto& [first, end, weights] = rows_.spans()[y];
    for (int from = first; from < end; ++from) addRow(kept_[from], weights[from - first], sums.data());
    std::uint8_t* pixel = result_.rgba.data() + 4 * y * columns_.size();
    for (const Span& column : columns_.spans()) store(column, sums.data(), std::exchange(pixel, pixel + 4));
    made_[y] = true;
  }

  int sourceWidth_;
  Axis columns_, rows_;
  std::vector<std::vector<Ink>> kept_;
  std::vector<char> made_;  // Not packed into bits, as several threads write it.
  Pixels result_;
};

}  // namespace

Pixels resample(const Picture& source, const Rect& area, bool solidEdges) {
  Resampler resampler(source, area, solidEdges);
  source.read([&](int top, int y, const Ink* row) { resampler.take(top, y, row); });
  return std::move(resampler).finish();
}

}  // namespace platform
