#include "platform/draw/resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

#include "platform/system/parallel.h"

namespace platform {
namespace {

// Red, green and blue multiplied by alpha, then alpha, all in one register.
using Sum = float __attribute__((vector_size(16)));
using Whole = std::int32_t __attribute__((vector_size(16)));

// The weights of a pixel that is wholly covered add up to this, so that sums of bytes just fit into 16 bits.
constexpr int kFullWeight = 256;
constexpr std::size_t kBytesPerBand = 1 << 20;

// The source pixels along one axis that make up one new pixel.
struct Span {
  int first;
  std::vector<std::uint16_t> weights;
};

std::vector<Span> spans(int sourceLength, float start, float length, bool solidEdges) {
  const double step = sourceLength / length;
  // A window of one source pixel interpolates linearly when enlarging.
  const double window = std::max(step, 1.0);
  std::vector<Span> all(static_cast<std::size_t>(std::ceil(start + length)));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const double centre = (i + 0.5 - start) * step;
    double from = centre - window / 2;
    if (solidEdges) from = std::max(0.0, std::min(from, sourceLength - window));
    const auto weightUpTo = [&](int at) {
      return std::lround(std::clamp((at - from) / window, 0.0, 1.0) * kFullWeight);
    };
    all[i].first = std::max(0, static_cast<int>(from));
    for (int at = all[i].first; at < sourceLength && at < from + window; ++at) {
      all[i].weights.push_back(weightUpTo(at + 1) - weightUpTo(at));
    }
  }
  return all;
}

bool isOpaque(const std::uint8_t* row, std::size_t bytes) {
  std::uint8_t common[4];
  std::uint32_t all = ~0u;
  for (std::size_t at = 0; at < bytes; at += 4) {
    std::uint32_t pixel;
    std::memcpy(&pixel, row + at, 4);
    all &= pixel;
  }
  std::memcpy(common, &all, 4);
  return common[3] == 255;
}

void addRow(const std::uint8_t* __restrict row, std::uint16_t weight, std::span<std::uint16_t> sums) {
  if (isOpaque(row, sums.size())) {
    for (std::size_t at = 0; at < sums.size(); ++at) sums[at] += row[at] * weight;
    return;
  }
  for (std::size_t at = 0; at < sums.size(); at += 4) {
    const unsigned alpha = row[at + 3] * weight;
    if (alpha == 0) continue;
    for (int channel = 0; channel < 3; ++channel) sums[at + channel] += row[at + channel] * alpha / 255;
    sums[at + 3] += alpha;
  }
}

void store(const Span& column, const std::uint16_t* sums, std::uint8_t* pixel) {
  Sum sum{};
  sums += 4 * column.first;
  for (const float weight : column.weights) {
    sum += __builtin_convertvector((Whole{sums[0], sums[1], sums[2], sums[3]}), Sum) * weight;
    sums += 4;
  }
  constexpr float kFull = kFullWeight * kFullWeight;
  if (sum[3] < kFull / 2) return;
  const float unweighted = 255 / sum[3];
  const Whole bytes = __builtin_convertvector(sum * Sum{unweighted, unweighted, unweighted, 1 / kFull} + 0.5f, Whole);
  for (int channel = 0; channel < 4; ++channel) pixel[channel] = bytes[channel];
}

}  // namespace

Pixels resample(const Pixels& source, const Rect& area, bool solidEdges) {
  const auto columns = spans(source.width, area.x, area.w, solidEdges);
  const auto rows = spans(source.height, area.y, area.h, solidEdges);
  Pixels result{static_cast<int>(columns.size()), static_cast<int>(rows.size()), {}};
  result.rgba.resize(4 * columns.size() * rows.size());

  const std::size_t bands = std::max(source.rgba.size(), result.rgba.size()) / kBytesPerBand + 1;
  inParallel(bands, [&](std::size_t band) {
    std::vector<std::uint16_t> sums(4 * source.width);
    for (std::size_t y = rows.size() * band / bands; y < rows.size() * (band + 1) / bands; ++y) {
      std::ranges::fill(sums, 0);
      for (std::size_t i = 0; i < rows[y].weights.size(); ++i) {
        addRow(&source.rgba[(rows[y].first + i) * sums.size()], rows[y].weights[i], sums);
      }
      std::uint8_t* pixel = result.rgba.data() + 4 * y * columns.size();
      for (const Span& column : columns) store(column, sums.data(), std::exchange(pixel, pixel + 4));
    }
  });
  return result;
}

}  // namespace platform
