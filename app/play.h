#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace app {

// The whole program, from its options to the closing of its window. Returns the exit status.
int play(int argc, char** argv, const platform::ComponentTable& components,
         const std::vector<std::string>& extraPacks = {});

}  // namespace app
