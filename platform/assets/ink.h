#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

namespace platform {

// The bytes R, G, B and A of a pixel, with the first three multiplied by the last.
using Ink = std::uint32_t;
using Channels = std::array<std::uint8_t, 4>;

inline Channels channels(Ink ink) { return std::bit_cast<Channels>(ink); }

inline Ink premultiplied(Channels pixel) {
  for (int i = 0; i < 3 && pixel[3] != 255; ++i) pixel[i] = (pixel[i] * pixel[3] + 127) / 255;
  return std::bit_cast<Ink>(pixel);
}

inline Channels straight(Ink ink) {
  Channels pixel = channels(ink);
  const int alpha = pixel[3];
  if (alpha == 0 || alpha == 255) return pixel;
  for (int i = 0; i < 3; ++i) pixel[i] = std::min(255, (pixel[i] * 255 + alpha / 2) / alpha);
  return pixel;
}

// The largest difference in any channel.
inline int contrast(Ink a, Ink b) {
  if (a == b) return 0;
  const auto apart = [&](int shift) { return std::abs(int(a >> shift & 255) - int(b >> shift & 255)); };
  return std::max(std::max(apart(0), apart(8)), std::max(apart(16), apart(24)));
}

// `share` of 256 parts are `other`.
inline Ink mixed(Ink ink, Ink other, unsigned share) {
  constexpr Ink kEveryOther = 0x00ff00ff, kHalves = 0x00800080;
  const auto pair = [&](int shift) {
    return ((ink >> shift & kEveryOther) * (256 - share) + (other >> shift & kEveryOther) * share + kHalves) >> 8;
  };
  return (pair(0) & kEveryOther) | (pair(8) & kEveryOther) << 8;
}

// The shades that a pixel may take: its own ink, and a few steps towards the neighbour that stands out most. The
// stronger that edge, the more steps there are. They end short of half way, where the neighbour's own steps take over.
class Shades {
 public:
  static constexpr int kFaintestEdge = 12, kMostSteps = 2;

  Shades(Ink own, const std::array<Ink, 4>& neighbours) : own_(own), other_(own) {
    int strongest = 0;
    for (const Ink neighbour : neighbours) {
      if (neighbour == other_) continue;
      if (const int strength = contrast(own, neighbour); strength > strongest) strongest = strength, other_ = neighbour;
    }
    steps_ = (strongest >= kFaintestEdge) + (strongest >= kStrongEdge);
  }

  int steps() const { return steps_; }
  Ink other() const { return other_; }
  Ink at(int step) const { return mixed(own_, other_, step * (steps_ == 1 ? 256 / 3 : 256 / 5)); }

  int nearest(Ink wanted) const {
    int step = 0;
    while (step < steps_ && contrast(at(step + 1), wanted) < contrast(at(step), wanted)) ++step;
    return step;
  }

 private:
  static constexpr int kStrongEdge = 64;

  Ink own_, other_;
  int steps_;
};

}  // namespace platform
