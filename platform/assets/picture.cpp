/*
 * Turns the premultiplied rows that a picture hands out into straight RGBA bytes, and straight
 * bytes held in memory into such rows.
 */
#include "platform/assets/picture.h"

#include <algorithm>

namespace platform {

Pixels Picture::pixels() const {
  Pixels pixels{width(), height(), std::vector<std::uint8_t>(sizeof(Ink) * width() * height())};
  // Each row fills its own bytes of a buffer sized beforehand, so stripes on several threads need
  // no lock.
  read([&](int, int y, const Ink* row) {
    for (int x = 0; x < pixels.width; ++x) {
      std::ranges::copy(straight(row[x]), &pixels.rgba[sizeof(Ink) * y * pixels.width + sizeof(Ink) * x]);
    }
  });
  return pixels;
}

void MemoryPicture::read(const RowReader& reader) const {
  std::vector<Ink> row(pixels_.width);
  const std::uint8_t* pixel = pixels_.rgba.data();
  for (int y = 0; y < pixels_.height; ++y) {
    for (Ink& ink : row) {
      ink = premultiplied({pixel[0], pixel[1], pixel[2], pixel[3]});
      pixel += sizeof(Ink);
    }
    reader(0, y, row.data());
  }
}

}  // namespace platform
