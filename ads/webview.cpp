/*
 * Turns a rectangle or ready-made margins into distances from the screen's edges and writes them
 * to the log. setMarginByRect takes pixel corners from cornersOf, scales them and passes four
 * whole numbers to setMargin. init fills only callbacks that are still empty, so a setter may run
 * before it, or later to replace the log line.
 */
#include "ads/webview.h"

#include <fmt/format.h>

#include <array>

#include "platform/core/engine.h"
#include "platform/ui/screen.h"

namespace com::quorbel {

using namespace platform;

namespace {

void note(const std::string& line) { log::info("WebviewWithEasyMargin: " + line); }

void logByDefault(WebviewWithEasyMargin::Callback& callback, const char* name) {
  // Only the pointer `name` is captured, so the text must outlive the callback; init passes string
  // literals.
  if (!callback) callback = [name](const std::string& message) { log::info(fmt::format("{}[{}]", name, message)); };
}

// Bottom left, top left, top right and bottom right, in pixels from the bottom left corner of the screen.
std::array<Vec2, 4> cornersOf(const Object& object) {
  const DisplayMetrics display = engine().system().display();
  const float across = display.widthPixels / kScreen.w, up = display.heightPixels / kScreen.h;
  const Rect rect = screenRect(object);
  const float left = rect.x * across, right = (rect.x + rect.w) * across;
  // rect.y counts down from the top while the corners count up from the bottom, so both edges are
  // subtracted from kScreen.h.
  const float top = (kScreen.h - rect.y) * up, bottom = (kScreen.h - rect.y - rect.h) * up;
  return {{{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
}

std::string marginsText(int l, int t, int r, int b) { return fmt::format("webview l={}/t={}/r={}/b={}", l, t, r, b); }

}  // namespace

void WebviewWithEasyMargin::init() {
  logByDefault(CallFromJS, "CallFromJS");
  logByDefault(CallOnError, "CallOnError");
  logByDefault(CallOnLoaded, "CallOnLoaded");
  const DisplayMetrics display = engine().system().display();
  log::info(
      fmt::format("WebviewWithEasyMargin:画面サイズ width={}/heigh={}", display.widthPixels, display.heightPixels));
}

void WebviewWithEasyMargin::setMarginByRect(const Object& rt, Vec2 設定キャンバスサイズ, Vec2 実画面サイズ) {
  auto corners = cornersOf(rt);
  note(fmt::format("実際の幅:{}/実際の縦:{}", 実画面サイズ.x, 実画面サイズ.y));
  // The ratio of the widths alone scales both axes: a canvas 640 wide on a screen 1280 wide gives
  // 2, and the corner (100, 50) becomes (200, 100). The canvas width must not be zero.
  const float ratio = 実画面サイズ.x / 設定キャンバスサイズ.x;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    note(fmt::format("rtの四隅:{}/x:{}/y={}/z=0", i, corners[i].x, corners[i].y));
    corners[i] = corners[i] * ratio;
    note(fmt::format("実画面サイズで計算した四隅:{}/x:{}/y={}/z=0", i, corners[i].x, corners[i].y));
  }

  const Vec2 bottomLeft = corners[0], topRight = corners[2];
  const int left = static_cast<int>(bottomLeft.x), bottom = static_cast<int>(bottomLeft.y);
  // Top and right are measured from the far edges, after the fraction is cut: a height of 1920 and
  // a corner at 1800.7 give 120. A corner beyond the edge gives a negative margin.
  const int top = static_cast<int>(実画面サイズ.y) - static_cast<int>(topRight.y);
  const int right = static_cast<int>(実画面サイズ.x) - static_cast<int>(topRight.x);
  note(fmt::format("l:{}/t:{}/r:{}/b:{}", left, top, right, bottom));
  setMargin(left, top, right, bottom);
}

void WebviewWithEasyMargin::setMargin(int l, int t, int r, int b) { note(marginsText(l, t, r, b)); }

void WebviewWithEasyMargin::setMarginWith画面密度(int l, int t, int r, int b, int 画面密度) {
  note(marginsText(l, t, r, b) + "/画面密度=" + std::to_string(画面密度));
}

float WebviewWithEasyMargin::getAndroid画面密度() const { return engine().system().display().density; }

}  // namespace com::quorbel
