#pragma once

#include "platform/assets/pixel_codec.h"

namespace bake {

platform::Inks inksOf(const platform::Pixels& pixels);

// Finds the areas of one ink that a rendered picture is made of. A pixel that an outline passes through goes to the
// side that has most of it, and a gradient becomes bands too fine to see.
platform::Inks flatten(const platform::Inks& picture);

}  // namespace bake
