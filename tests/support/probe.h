#pragma once

#include "platform/core/engine.h"

namespace support {

// The game's components, and the script of the test scene "probe".
platform::ComponentTable probeComponents();

}  // namespace support
