/*
 * Carries out what the game asks of the desktop: opening links, capturing the screen and counting
 * time.
 */
#include "platform/window/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/draw/renderer.h"
#include "platform/log/log.h"

namespace platform {

void Desktop::openUrl(const std::string& url) {
  std::string program = "xdg-open", address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  // The result is the error number itself, so `errno` is not consulted.
  if (const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    return log::warning("cannot open " + url + " (xdg-open: " + std::strerror(failure) + "); install xdg-utils");
  }
  // The opener may last as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

Pixels Desktop::captureScreen() {
  const DisplayMetrics metrics = display();
  return renderScreen(metrics.widthPixels, metrics.heightPixels);
}

// The count wraps round after 2^32 milliseconds, about 49.7 days, so compare two ticks by their
// unsigned difference.
std::uint32_t Desktop::tickMilliseconds() const {
  return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

}  // namespace platform
