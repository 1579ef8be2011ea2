#include "platform/assets/pixel_codec.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/assets/bytes.h"

namespace platform {
namespace {

// Index 0 leaves a pixel as it is, and the colours follow, commonest first. One byte cannot hold the rarer ones: they
// are marked, and listed apart.
constexpr std::uint32_t kUnchanged = 0, kListedApart = 255;
constexpr std::size_t kPixelSize = 4;

struct Run {
  std::size_t start, length;
  std::uint32_t color;
};

std::vector<Run> changedRuns(const Pixels& pixels, const Pixels* base) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < pixels.rgba.size() / kPixelSize; ++i) {
    std::uint32_t color = 0, below = 0;
    std::memcpy(&color, &pixels.rgba[i * kPixelSize], kPixelSize);
    if (base) std::memcpy(&below, &base->rgba[i * kPixelSize], kPixelSize);
    if (!runs.empty() && runs.back().start + runs.back().length == i && runs.back().color == color) {
      ++runs.back().length;
    } else if (color != below) {
      runs.push_back({i, 1, color});
    }
  }
  return runs;
}

std::vector<std::uint32_t> commonestFirst(const std::vector<Run>& runs) {
  std::unordered_map<std::uint32_t, std::size_t> counts;
  for (const Run& run : runs) counts[run.color] += run.length;
  std::vector<std::pair<std::size_t, std::uint32_t>> ranked;
  for (const auto& [color, count] : counts) ranked.emplace_back(count, color);
  std::ranges::sort(ranked, std::greater{});
  std::vector<std::uint32_t> colors;
  for (const auto& [count, color] : ranked) colors.push_back(color);
  return colors;
}

}  // namespace

std::string encodePixels(const Pixels& pixels, const Pixels* base) {
  const std::vector<Run> runs = changedRuns(pixels, base);
  const std::vector<std::uint32_t> palette = commonestFirst(runs);
  std::unordered_map<std::uint32_t, std::uint32_t> indexOf;
  for (std::uint32_t i = 0; i < palette.size(); ++i) indexOf[palette[i]] = i + 1;

  std::string indices(pixels.rgba.size() / kPixelSize, char{kUnchanged});
  ByteWriter apart;
  for (const Run& run : runs) {
    const std::uint32_t index = indexOf[run.color];
    std::fill_n(&indices[run.start], run.length, static_cast<char>(std::min(index, kListedApart)));
    for (std::size_t i = 0; i < run.length && index >= kListedApart; ++i) apart.number(index - kListedApart);
  }

  ByteWriter out;
  out.text({reinterpret_cast<const char*>(palette.data()), palette.size() * kPixelSize});
  out.text(indices);
  out.text(apart.bytes());
  return compress(out.bytes());
}

void decodePixels(std::string_view encoded, Pixels& pixels) {
  const std::string bytes = decompress(encoded);
  ByteReader in(bytes);
  const std::string_view palette = in.text(), indices = in.text();
  ByteReader apart(in.text());
  if (indices.size() * kPixelSize != pixels.rgba.size()) throw DamagedData("a picture has the wrong size");

  const char* const colors = palette.data();
  const std::size_t colorCount = palette.size() / kPixelSize;
  std::uint8_t* out = pixels.rgba.data();
  for (const char byte : indices) {
    std::size_t index = static_cast<std::uint8_t>(byte);
    if (index == kListedApart) index += apart.numberBelow(colorCount);
    if (index > colorCount) throw DamagedData("a picture lacks a colour");
    if (index != kUnchanged) std::memcpy(out, colors + (index - 1) * kPixelSize, kPixelSize);
    out += kPixelSize;
  }
}

Pixels blankPixels(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(kPixelSize * width * height)};
}

}  // namespace platform
