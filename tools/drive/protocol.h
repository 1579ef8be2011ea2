#pragma once

#include <string>

#include "tools/drive/driver.h"

namespace drive {

// Carries out one command line, and returns its answer: one line of JSON, without the line break.
std::string answer(Driver& driver, const std::string& line);

}  // namespace drive
