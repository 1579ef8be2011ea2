#pragma once

#include <chrono>
#include <thread>

#include "platform/web/web.h"

namespace platform {

// Blocks until the pending requests are done, or the patience is spent.
inline void drain(Web& web, std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (web.poll(); web.busy() && std::chrono::steady_clock::now() < deadline; web.poll()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace platform
