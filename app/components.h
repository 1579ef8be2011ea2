#pragma once

#include "platform/core/engine.h"

namespace app {

// Every component that the game's scene data may name, wired to each other.
platform::ComponentTable components();

}  // namespace app
