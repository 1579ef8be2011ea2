#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/system/system.h"
#include "platform/ui/screen.h"

namespace platform {

struct WindowEvent {
  enum class Kind { Press, Release, Exposed, Minimised, Restored, Closed };

  Kind kind;
  Vec2 point;  // On the game's screen; beyond its edges for a point in the letterbox.
};

// The game's resizable window.
class Window {
 public:
  // Throws when there is no display.
  Window(const std::string& title, const Resources& resources);
  ~Window();

  // Sleeps until the player does something, or until the time is up.
  std::optional<WindowEvent> wait(std::chrono::steady_clock::time_point until);
  // Shows the running engine's screen, unless the window shows just that already.
  void refresh();
  DisplayMetrics metrics() const;

 private:
  struct Native;

  std::unique_ptr<Native> native_;
  std::vector<DrawItem> shown_;
  std::uint64_t shownRevision_ = 0;
};

}  // namespace platform
