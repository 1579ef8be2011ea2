/*
 * Joins the system interface to the window, which supplies the display's figures, and to the data
 * folder given at construction.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/system/system.h"
#include "platform/window/window.h"

namespace platform {

// The machine as the game in a window meets it.
class Desktop : public System {
 public:
  Desktop(const Window& window, std::string dataFolder) : window_(window), dataFolder_(std::move(dataFolder)) {}

  void openUrl(const std::string& url) override;
  std::string dataFolder() const override { return dataFolder_; }
  DisplayMetrics display() const override { return window_.metrics(); }
  Pixels captureScreen() override;
  std::uint32_t tickMilliseconds() const override;

 private:
  // Held by reference, so the window must outlive this object.
  const Window& window_;
  std::string dataFolder_;
};

}  // namespace platform
