#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "platform/assets/picture.h"
#include "platform/core/geometry.h"
#include "tools/bake/files.h"

namespace bake {

struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};

// Pixels that show `area` of the screen, `scale` of them to the unit. The area is widened to whole pixels.
class Canvas {
 public:
  Canvas(const platform::Rect& area, double scale);

  // Throws ContentError when the renderer refuses the document.
  void draw(const std::string& svg, platform::Vec2 shift = {});
  void draw(const std::string& svg, platform::Vec2 shift, const platform::Rect& clip);
  void paste(const Canvas& other, int x, int y);

  PixelBox whole() const { return {0, 0, box_.w, box_.h}; }
  PixelBox inked() const;
  platform::Rect onScreen(const PixelBox& box) const;
  platform::Pixels pixels(const PixelBox& box) const;
  void savePng(const Path& path) const;

 private:
  const std::uint32_t* row(int y) const;

  double scale_;
  PixelBox box_;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

// A box a little larger than the document's ink, on the screen or up to a few screens beside it. Empty without ink.
platform::Rect roughBounds(const std::string& svg);

}  // namespace bake
