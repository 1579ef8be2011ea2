#pragma once

#include <string>
#include <string_view>

#include "platform/assets/picture.h"

namespace platform {

// A palette and an index for each pixel, compressed. Flat art comes out a quarter smaller than as compressed pixels.
// With a `base` of the same size, only what differs from it is stored: most of an animation frame is its background.
std::string encodePixels(const Pixels& pixels, const Pixels* base = nullptr);

// Paints over `pixels`, which has the picture's size and holds the base if there was one. Throws DamagedData.
void decodePixels(std::string_view encoded, Pixels& pixels);

Pixels blankPixels(int width, int height);

}  // namespace platform
