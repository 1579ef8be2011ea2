#pragma once

#include <string>

#include "platform/core/routine.h"

namespace flow {

// Fills a URL template with the placeholders that name this build, then the device id and the stage where it has them.
std::string serverUrl(const std::string& urlTemplate, const std::string& stage = "");

// Sends one GET and never reads the answer. The request goes on when the routine ends with its scene.
platform::Routine notifyServer(std::string url);

}  // namespace flow
