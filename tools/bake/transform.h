#pragma once

#include <cairo.h>

#include "platform/core/geometry.h"
#include "tools/bake/element.h"

namespace bake {

// Maps an element's units to the screen.
class Transform {
 public:
  // The transform that holds inside `element`, where this one holds around it.
  Transform inside(const Element& element) const;

  platform::Rect bounds(const platform::Rect& box) const;
  double scale() const;

 private:
  void apply(std::string_view function, const std::vector<double>& values);

  cairo_matrix_t matrix_{1, 0, 0, 1, 0, 0};
};

platform::Rect unite(const platform::Rect& a, const platform::Rect& b);

// From the attributes x, y, width and height.
platform::Rect boxOf(const Element& element);

// From "x y w h".
platform::Rect boxOf(std::string_view text);

}  // namespace bake
