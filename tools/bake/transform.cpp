/*
 * Builds up the matrix that leads from an element's own units to the screen, and works out boxes
 * under it. Going down the tree, inside() copies the outer transform and applies the element's
 * steps to the copy, from left to right, so the outer one can serve the siblings as well. A step
 * applied later acts earlier on a point.
 */
#include "tools/bake/transform.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "tools/bake/text.h"

namespace bake {

using platform::Rect;

Transform Transform::inside(const Element& element) const {
  Transform inner = *this;
  // "translate(3 4) scale(2)" falls into "translate(3 4" and "scale(2", and each of these into a
  // name and its values.
  for (const auto& step : split(element.get("transform"), ")")) {
    const auto parts = split(step, "(");
    if (parts.size() != 2) throw ContentError(fmt::format("bad transform \"{}\"", element.get("transform")));
    // Steps may be parted by a comma, which is then left before the name: ", scale" becomes
    // "scale". Where there is none, npos + 1 is 0 and the name stays whole.
    inner.apply(parts[0].substr(parts[0].find_last_of(", ") + 1), numbers(parts[1], 1, 6));
  }
  if (element.tag == "svg" && element.find("viewBox")) {
    // Fits the view box into the port at one scale, centre upon centre. A box of 10 by 10 in a
    // port of 100 by 50 is scaled by 5, the smaller ratio, and its left edge comes to 25.
    const Rect port = boxOf(element), box = boxOf(element.get("viewBox"));
    inner.apply("translate", {port.centre().x, port.centre().y});
    inner.apply("scale", {std::min(port.w / box.w, port.h / box.h)});
    inner.apply("translate", {-box.centre().x, -box.centre().y});
  }
  return inner;
}

// `v` must hold at least one value, as the first is read whatever the function.
void Transform::apply(std::string_view function, const std::vector<double>& v) {
  const double angle = v[0] * std::numbers::pi / 180;
  cairo_matrix_t step{1, 0, 0, 1, 0, 0};
  if (function == "translate") {
    cairo_matrix_translate(&step, v[0], v.size() > 1 ? v[1] : 0);
  } else if (function == "scale") {
    // With a single value, front and back are the same, so both axes scale alike.
    cairo_matrix_scale(&step, v.front(), v.back());
  } else if (function == "rotate") {
    const double x = v.size() == 3 ? v[1] : 0, y = v.size() == 3 ? v[2] : 0;
    // Read from the last call to the first: the pivot moves to the origin, the turn is made, and
    // the pivot moves back.
    cairo_matrix_translate(&step, x, y);
    cairo_matrix_rotate(&step, angle);
    cairo_matrix_translate(&step, -x, -y);
  } else if (function == "skewX") {
    step.xy = std::tan(angle);
  } else if (function == "skewY") {
    step.yx = std::tan(angle);
  } else if (function == "matrix" && v.size() == 6) {
    // SVG lists the six values in the order of cairo's fields: xx, yx, xy, yy, x0, y0.
    step = {v[0], v[1], v[2], v[3], v[4], v[5]};
  } else {
    throw ContentError(fmt::format("bad transform \"{}\"", function));
  }
  // cairo applies the first operand first, so the new step acts on a point before all that was
  // there already.
  cairo_matrix_multiply(&matrix_, &step, &matrix_);
}

// The centre maps to the centre, and each side adds its extent along both axes whatever its sign.
// A quarter turn makes a box of 4 by 2 one of 2 by 4.
Rect Transform::bounds(const Rect& box) const {
  double x = box.centre().x, y = box.centre().y;
  cairo_matrix_transform_point(&matrix_, &x, &y);
  const double w = std::abs(matrix_.xx * box.w) + std::abs(matrix_.xy * box.h);
  const double h = std::abs(matrix_.yx * box.w) + std::abs(matrix_.yy * box.h);
  return {float(x - w / 2), float(y - h / 2), float(w), float(h)};
}

// The root of the factor by which areas grow: scaling by 2 and 8 gives 4. Turns leave it alone,
// and the absolute value allows for mirroring.
double Transform::scale() const { return std::sqrt(std::abs(matrix_.xx * matrix_.yy - matrix_.xy * matrix_.yx)); }

Rect unite(const Rect& a, const Rect& b) {
  // An empty box adds nothing, not even its position, so a union can be gathered starting from
  // one.
  if (a.empty() || b.empty()) return a.empty() ? b : a;
  const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

Rect boxOf(const Element& element) {
  // A missing attribute counts as 0, and one with a unit, such as "10px", throws.
  const auto length = [&](const char* name) { return float(number(element.get(name, "0"))); };
  return {length("x"), length("y"), length("width"), length("height")};
}

Rect boxOf(std::string_view text) {
  const auto v = numbers(text, 4, 4);
  return {float(v[0]), float(v[1]), float(v[2]), float(v[3])};
}

}  // namespace bake
