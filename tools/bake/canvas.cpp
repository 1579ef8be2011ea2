/*
 * Renders SVG text through librsvg onto a cairo surface and reads the pixels back. A canvas
 * remembers which pixels of the scaled screen it covers in box_, while the boxes passed to its
 * methods count from its own top left corner. onScreen() leads from such a box back to screen
 * units. Several draws and pastes may build up one picture before inked(), pixels() or savePng()
 * look at it.
 */
#include "tools/bake/canvas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/expression.h"

namespace bake {
namespace {

using platform::kScreen;
using platform::Rect;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Rounds outwards to whole pixels, and to at least one each way. At scale 2, x = 10.3 and w = 20
// span 20.6 to 60.6, so the box runs from 20 to 61 and is 41 wide. The slack lets an edge at
// 20.999 count as 21, so that a tiny arithmetic error does not add a pixel.
PixelBox enclose(const Rect& area, double scale) {
  constexpr double kRoundingSlack = 0.01;
  const int left = std::floor(area.x * scale + kRoundingSlack), top = std::floor(area.y * scale + kRoundingSlack);
  const int right = std::ceil((area.x + area.w) * scale - kRoundingSlack);
  const int bottom = std::ceil((area.y + area.h) * scale - kRoundingSlack);
  return {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
}

// Takes over the error and frees it once the message is copied. Null is allowed.
[[noreturn]] void refuse(GError* raw) {
  const std::unique_ptr<GError, decltype(&g_error_free)> error(raw, g_error_free);
  throw ContentError(fmt::format("cannot render: {}", error ? error->message : "no reason given"));
}

}  // namespace

Canvas::Canvas(const Rect& area, double scale)
    : scale_(scale),
      box_(enclose(area, scale)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box_.w, box_.h), cairo_surface_destroy) {
  // cairo reports a failure through the status of the surface and does not return null.
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
    throw ContentError(fmt::format("a picture of {} x {} pixels is too large", box_.w, box_.h));
  }
}

void Canvas::draw(const std::string& svg, platform::Vec2 shift) { draw(svg, shift, onScreen(whole())); }

void Canvas::draw(const std::string& svg, platform::Vec2 shift, const Rect& clip) {
  if (clip.empty()) return;
  // The renderer's own layers are as large as its viewport, so the viewport is made to fit these pixels exactly.
  const Rect shown = onScreen(whole());
  // Puts attributes of our own right after "<svg", so the text has to start with exactly that. It
  // must not bring a viewBox or preserveAspectRatio, as XML forbids an attribute twice.
  // Subtracting the shift moves the drawing forwards: with shown.x = 0 and a shift of 5 the view
  // starts at -5, and the document's 0 lands 5 units in.
  const std::string framed =
      fmt::format(R"(<svg viewBox="{} {} {} {}" preserveAspectRatio="none"{})", shown.x - shift.x, shown.y - shift.y,
                  shown.w, shown.h, std::string_view(svg).substr(std::string_view("<svg").size()));
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(framed.data()), framed.size(), &error), g_object_unref);
  if (!handle) refuse(error);

  const Context context(cairo_create(surface_.get()), cairo_destroy);
  // The clip comes in screen units. It is widened to whole pixels like the canvas, and then
  // counted from the canvas's corner.
  const PixelBox cut = enclose(clip, scale_);
  cairo_rectangle(context.get(), cut.x - box_.x, cut.y - box_.y, cut.w, cut.h);
  cairo_clip(context.get());
  const RsvgRectangle viewport{0, 0, double(box_.w), double(box_.h)};
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) refuse(error);
  // cairo may hold drawing back, and row() reads the memory directly.
  cairo_surface_flush(surface_.get());
}

// Lays the other canvas over this one, with x and y in pixels of this canvas. Neither canvas's
// scale or place on the screen is considered.
void Canvas::paste(const Canvas& other, int x, int y) {
  const Context context(cairo_create(surface_.get()), cairo_destroy);
  cairo_set_source_surface(context.get(), other.surface_.get(), x, y);
  cairo_paint(context.get());
}

const std::uint32_t* Canvas::row(int y) const {
  // The stride is in bytes and may be larger than the row, so it is added before the cast to
  // pixels.
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get()) +
                                                std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface_.get()));
}

// Finds the smallest box around the pixels that are not 0. right and bottom are one past the last
// inked pixel: ink in columns 3 to 5 gives left 3, right 6 and width 3. Without ink left stays
// above right, and the box is empty.
PixelBox Canvas::inked() const {
  int left = box_.w, right = 0, top = box_.h, bottom = 0;
  for (int y = 0; y < box_.h; ++y) {
    const std::uint32_t* const pixels = row(y);
    int first = 0, end = box_.w;
    while (first < end && !pixels[first]) ++first;
    // Past this check the row has ink, so the search from the right needs no bound.
    if (first == end) continue;
    while (!pixels[end - 1]) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return left < right ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

Rect Canvas::onScreen(const PixelBox& box) const {
  const auto units = [&](int pixels) { return float(pixels / scale_); };
  return {units(box_.x + box.x), units(box_.y + box.y), units(box.w), units(box.h)};
}

// Copies a box, which has to lie within the canvas, as RGBA bytes. cairo stores colours multiplied
// by alpha, and this divides them out again, rounding to nearest: 64 at alpha 128 becomes (64 *
// 255 + 64) / 128 = 128. Alpha 0 is left out, as it would divide by zero.
platform::Pixels Canvas::pixels(const PixelBox& box) const {
  platform::Pixels result{box.w, box.h, std::vector<std::uint8_t>(std::size_t{4} * box.w * box.h)};
  std::uint8_t* out = result.rgba.data();
  for (int y = box.y; y < box.y + box.h; ++y) {
    const std::uint32_t* const pixels = row(y) + box.x;
    for (int x = 0; x < box.w; ++x) {
      const std::uint32_t argb = pixels[x], alpha = argb >> 24;
      for (const int shift : {16, 8, 0}) {
        const std::uint32_t value = (argb >> shift) & 0xff;
        *out++ = alpha == 255 || alpha == 0 ? value : (value * 255 + alpha / 2) / alpha;
      }
      *out++ = alpha;
    }
  }
  return result;
}

void Canvas::savePng(const Path& path) const {
  // A bare file name has no parent path, so it is made absolute first.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  if (cairo_surface_write_to_png(surface_.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

Rect roughBounds(const std::string& svg) {
  constexpr float kUnitsPerPixel = 4, kMargin = 2 * kUnitsPerPixel;
  // One pixel stands for 4 units, which keeps the probe small. It reaches two screens to the left,
  // three to the right, and one above and below.
  Canvas probe({-2 * kScreen.w, -kScreen.h, 6 * kScreen.w, 3 * kScreen.h}, 1 / kUnitsPerPixel);
  probe.draw(svg);
  const Rect ink = probe.onScreen(probe.inked());
  // The margin is two probe pixels, 8 units, on each side, because the probe sees edges only
  // coarsely.
  return ink.empty() ? Rect{} : Rect{ink.x - kMargin, ink.y - kMargin, ink.w + 2 * kMargin, ink.h + 2 * kMargin};
}

}  // namespace bake
