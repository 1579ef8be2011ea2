#pragma once

#include "platform/log/log.h"

namespace platform::log {

// Writes warnings and errors to stderr, and information lines too when `verbose`.
Sink::Writer console(const char* program, bool verbose);

}  // namespace platform::log
