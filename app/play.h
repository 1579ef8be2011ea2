#pragma once

#include "platform/core/engine.h"

namespace app {

// The whole program, from its options to the closing of its window. Returns the exit status.
int play(int argc, char** argv, platform::ComponentTable components);

}  // namespace app
