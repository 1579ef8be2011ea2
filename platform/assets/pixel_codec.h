#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ink.h"
#include "platform/assets/picture.h"

// A codec for flat art. It stores the outlines of areas of one ink, and for each pixel along an outline which of its
// `Shades` it has. Size and time thus go by the length of the outlines, and not by the number of pixels. A large
// picture is cut into stripes, which are decoded side by side.
namespace platform {

struct Inks {
  int width = 0, height = 0;
  std::vector<Ink> all;  // Rows from the top.

  const Ink* row(int y) const { return &all[std::size_t{1} * y * width]; }
};

// `areas` is kept exactly, and along its outlines each pixel comes as near to `wanted` as its shades allow.
std::string encodePixels(const Inks& areas, const Inks& wanted);

// Throws DamagedData.
void decodePixels(std::string_view encoded, int width, int height, const RowReader& reader);

}  // namespace platform
