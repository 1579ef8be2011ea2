#pragma once

#include "platform/assets/picture.h"

namespace platform {

// Each new pixel blends the four old ones around its middle.
Pixels resizeBilinear(const Pixels& source, int width, int height);

}  // namespace platform
