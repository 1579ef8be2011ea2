#include "platform/draw/resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// Red, green and blue multiplied by alpha, then alpha, all in one register.
using Sum = float __attribute__((vector_size(16)));

// The source pixels along one axis that make up one new pixel.
struct Span {
  int first;
  std::vector<float> weights;
};

std::vector<Span> spans(int sourceLength, float start, float length, bool solidEdges) {
  const float step = sourceLength / length;
  // A window of one source pixel interpolates linearly when enlarging.
  const float window = std::max(step, 1.f);
  std::vector<Span> all(static_cast<std::size_t>(std::ceil(start + length)));
  for (std::size_t i = 0; i < all.size(); ++i) {
    const float centre = (i + 0.5f - start) * step;
    float from = centre - window / 2;
    if (solidEdges) from = std::max(0.f, std::min(from, sourceLength - window));
    const float to = from + window;
    all[i].first = std::max(0, static_cast<int>(from));
    for (int at = all[i].first; at < sourceLength && at < to; ++at) {
      all[i].weights.push_back((std::min<float>(at + 1, to) - std::max<float>(at, from)) / window);
    }
  }
  return all;
}

void addRow(const std::uint8_t* pixel, float weight, std::vector<Sum>& sums) {
  for (Sum& sum : sums) {
    if (pixel[3] != 0) sum += Sum{1.f * pixel[0], 1.f * pixel[1], 1.f * pixel[2], 1} * (pixel[3] * weight);
    pixel += 4;
  }
}

void store(Sum sum, std::uint8_t* pixel) {
  if (sum[3] < 0.5f) return;
  const Sum colour = sum / sum[3] + 0.5f;
  for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<std::uint8_t>(colour[channel]);
  pixel[3] = static_cast<std::uint8_t>(sum[3] + 0.5f);
}

}  // namespace

Pixels resample(const Pixels& source, const Rect& area, bool solidEdges) {
  const auto columns = spans(source.width, area.x, area.w, solidEdges);
  const auto rows = spans(source.height, area.y, area.h, solidEdges);
  Pixels result{static_cast<int>(columns.size()), static_cast<int>(rows.size()), {}};
  result.rgba.resize(4 * columns.size() * rows.size());

  std::uint8_t* pixel = result.rgba.data();
  std::vector<Sum> sums(source.width);
  for (const Span& row : rows) {
    std::ranges::fill(sums, Sum{});
    for (std::size_t i = 0; i < row.weights.size(); ++i) {
      addRow(&source.rgba[4 * (row.first + i) * source.width], row.weights[i], sums);
    }
    for (const Span& column : columns) {
      Sum sum{};
      for (std::size_t i = 0; i < column.weights.size(); ++i) sum += sums[column.first + i] * column.weights[i];
      store(sum, pixel);
      pixel += 4;
    }
  }
  return result;
}

}  // namespace platform
