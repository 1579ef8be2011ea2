#include "platform/window/window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "platform/core/owned.h"
#include "platform/draw/renderer.h"
#include "platform/system/quiet_stderr.h"
#include "platform/window/x11_title.h"

namespace platform {
namespace {

using Kind = WindowEvent::Kind;

// Leaves room for the title bar, and for panels that the desktop does not report.
constexpr float kShareOfDisplay = 0.9f;

struct Video {
  Video() {
    // SDL turns the first finger into mouse events, so one path serves both and no touch counts twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on drivers that show nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(
          "there is no display to open a window on; start the game from a desktop session, or set DISPLAY");
    }
  }
  Video(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

template <class T>
T* made(T* handle) {
  if (!handle)
    throw std::runtime_error(std::string("cannot open a window (") + SDL_GetError() + "); check the display's set-up");
  return handle;
}

SDL_Window* createWindow(const std::string& title) {
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    // Frames are rare and only copy pixels, which is not worth the start-up time and memory of a graphics driver.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_Rect display{0, 0, static_cast<int>(kScreen.w), static_cast<int>(kScreen.h)};
  SDL_GetDisplayUsableBounds(0, &display);
  const Rect size = letterbox(display.w, display.h * kShareOfDisplay);
  return made(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
}

// Each picture passes through a buffer of megabytes, and getting that anew from the system takes as long as unpacking
// the picture. With one heap for all threads, any of them can use what another has freed.
void reuseLargeBuffers() {
  // Decoded music is larger than this, and would leave holes in the heap.
  mallopt(M_MMAP_THRESHOLD, 9 << 20);
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  mallopt(M_ARENA_MAX, 1);
}

void setIcon(SDL_Window* window, Pixels icon) {
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.rgba.data(), icon.width, icon.height, 32, 4 * icon.width, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

struct Window::Native {
  Native(const std::string& title, const Resources& resources)
      : window(createWindow(title)),
        target(made(SDL_CreateRenderer(window.get(), -1, 0))),
        renderer(*target, resources) {}

  std::optional<WindowEvent> translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return WindowEvent{Kind::Closed};
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return WindowEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, onScreen(event.button)};
      case SDL_WINDOWEVENT:
        return translate(event.window);
      case SDL_RENDER_DEVICE_RESET:
        renderer.forgetTextures();
        stale = true;
        return WindowEvent{Kind::Exposed};
    }
    return std::nullopt;
  }

  std::optional<WindowEvent> translate(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        return WindowEvent{Kind::Minimised};
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        stale = true;
        return WindowEvent{Kind::Restored};
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        stale = true;
        return WindowEvent{Kind::Exposed};
    }
    return std::nullopt;
  }

  Vec2 onScreen(const SDL_MouseButtonEvent& click) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const Rect screen = letterbox(width, height);
    return {(click.x + 0.5f - screen.x) * kScreen.w / screen.w, (click.y + 0.5f - screen.y) * kScreen.h / screen.h};
  }

  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> target;
  Renderer renderer;
  bool stale = true;
};

Window::Window(const std::string& title, const Resources& resources)
    : native_(std::make_unique<Native>(title, resources)) {
  reuseLargeBuffers();
  SDL_Window* window = native_->window.get();
  giveLegacyTitle(window, title);
  SDL_SetWindowMinimumSize(window, kScreen.w / 4, kScreen.h / 4);
  if (const Sprite icon = resources.picture("Images/icon")) setIcon(window, icon->pixels());
  // Nothing is typed, so no input method is to pop up.
  SDL_StopTextInput();
  SDL_ShowWindow(window);
}

Window::~Window() = default;

std::optional<WindowEvent> Window::wait(std::chrono::steady_clock::time_point until) {
  while (true) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, std::max<int>(0, left.count()))) return std::nullopt;
    if (const auto translated = native_->translate(event)) return translated;
  }
}

void Window::refresh() {
  if (std::exchange(shownRevision_, screenRevision()) != screenRevision()) {
    auto items = drawList();
    if (items != shown_) native_->stale = true;
    shown_ = std::move(items);
  }
  if (!std::exchange(native_->stale, false)) return;
  native_->renderer.draw(shown_);
  SDL_RenderPresent(native_->target.get());
}

DisplayMetrics Window::metrics() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(native_->target.get(), &width, &height);
  const Rect screen = letterbox(width, height);
  DisplayMetrics metrics{.widthPixels = static_cast<int>(screen.w), .heightPixels = static_cast<int>(screen.h)};
  const float baseDpi = metrics.densityDpi;
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(native_->window.get()), &dpi, &metrics.xdpi, &metrics.ydpi) == 0) {
    metrics.densityDpi = std::lround(dpi);
    metrics.density = metrics.scaledDensity = dpi / baseDpi;
  }
  return metrics;
}

}  // namespace platform
