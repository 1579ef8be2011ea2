#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/picture.h"

namespace platform {

struct DisplayMetrics {
  int widthPixels = 640, heightPixels = 1136;
  float density = 1, scaledDensity = 1;
  int densityDpi = 160;
  float xdpi = 160, ydpi = 160;
};

// The machine around the game.
class System {
 public:
  virtual ~System() = default;

  // Engine::openUrl has checked the scheme.
  virtual void openUrl(const std::string& url) = 0;
  virtual std::string dataFolder() const = 0;
  // The game's screen, without the window's letterbox.
  virtual DisplayMetrics display() const = 0;
  virtual Pixels captureScreen() = 0;
  virtual std::uint32_t tickMilliseconds() const = 0;
};

// What the build was configured with.
struct BuildSettings {
  std::string serverAddress;  // Scheme and host, without a closing slash.
  std::string cipherKey, cipherIv;
  std::string storeLink, messagingLink, socialLink;
};

}  // namespace platform
