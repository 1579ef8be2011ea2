/*
 * Watches a narrow column in the middle of the X display to tell whether a program has drawn.
 * Waiting means reading that column again and again until it turns black or stops being black. For
 * later drawing, mark() paints the column in a colour of its own, and marked() tells whether it is
 * still whole.
 */
#include "tools/benchmark/screen_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>
#include <thread>

#include "platform/core/owned.h"
#include "tools/benchmark/report.h"

namespace benchmark {
namespace {

constexpr unsigned long kBlack = 0, kMark = 0xff00ff;
// The column is one pixel wide, which keeps each reading small.
constexpr int kWatchedRows = 256;
constexpr double kPatienceMilliseconds = 10'000;

// XDestroyImage is a macro, so Owned needs a real function in its place.
void destroyImage(XImage* image) { XDestroyImage(image); }

}  // namespace

struct ScreenWatch::Connection {
  Connection() : display(XOpenDisplay(nullptr)) {
    if (!display) throw std::runtime_error("there is no X display; run this under xvfb-run");
    Screen* const screen = XDefaultScreenOfDisplay(display.get());
    root = XRootWindowOfScreen(screen);
    x = XWidthOfScreen(screen) / 2;
    // Centres the column: on a display 1136 high it starts at row 440.
    y = (XHeightOfScreen(screen) - kWatchedRows) / 2;
  }

  bool showsOnly(unsigned long colour) const {
    const platform::Owned<XImage, destroyImage> column(
        XGetImage(display.get(), root, x, y, 1, kWatchedRows, 0xffffff, ZPixmap));
    for (int row = 0; row < kWatchedRows; ++row) {
      if (XGetPixel(column.get(), 0, row) != colour) return false;
    }
    return true;
  }

  void await(bool black, const char* complaint) const {
    // Looks before it first sleeps, so a display that is already as wanted costs one reading. A
    // single pixel that is not black counts as a picture.
    for (const Stopwatch waited; showsOnly(kBlack) != black;
         std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
      if (waited.milliseconds() > kPatienceMilliseconds) throw std::runtime_error(complaint);
    }
  }

  platform::Owned<Display, XCloseDisplay> display;
  Window root;
  int x, y;
};

ScreenWatch::ScreenWatch() : connection_(std::make_unique<Connection>()) {}

// Defined here because Connection must be complete where the unique_ptr deletes it.
ScreenWatch::~ScreenWatch() = default;

void ScreenWatch::awaitBlack() const { connection_->await(true, "the display is in use; run this under xvfb-run"); }

void ScreenWatch::awaitPicture() const { connection_->await(false, "no picture came up"); }

void ScreenWatch::mark() const {
  Display* const display = connection_->display.get();
  const GC pen = XDefaultGC(display, XDefaultScreen(display));
  // Drawing on the root is normally clipped by the windows above it; this lets the mark cover
  // them.
  XSetSubwindowMode(display, pen, IncludeInferiors);
  XSetForeground(display, pen, kMark);
  XFillRectangle(display, connection_->root, pen, connection_->x, connection_->y, 1, kWatchedRows);
  // Waits until the server has drawn the mark, so that it is in place before the caller goes on.
  XSync(display, False);
}

// One repainted pixel in the column is enough to make this false.
bool ScreenWatch::marked() const { return connection_->showsOnly(kMark); }

}  // namespace benchmark
