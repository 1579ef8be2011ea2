#pragma once

#include "platform/assets/picture.h"
#include "platform/core/geometry.h"

namespace platform {

// Stretches `source` over `area` of a new picture that just holds that area, whose origin lies within the first pixel.
// Each new pixel is the average of what it covers, weighted by opacity, so clear pixels lend no colour to an edge.
// `solidEdges` fills the partly covered outer pixels completely, so that no seam shows beside an opaque picture.
Pixels resample(const Picture& source, const Rect& area, bool solidEdges);

}  // namespace platform
