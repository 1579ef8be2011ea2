#pragma once

#include <functional>

#include "tools/drive/driver.h"

namespace playthrough {

// From the title through a new game and all sixteen stages to the last all-clear screen, in one save and by touches
// alone. A stage that does not start unsolved is a drive::Failure, like anything else that goes wrong.
void playJourney(drive::Driver& driver, const std::function<void()>& afterFrame = {});

}  // namespace playthrough
