#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/scene_data.h"
#include "tools/bake/expander.h"

namespace bake {

// One picture that is still to be rendered.
struct Drawing {
  std::string svg;
  std::optional<platform::Rect> area;  // What it is cut to. Without one it may reach beyond the screen.
  bool cropped = true;                 // False: the picture fills `area`, however little of that is inked.

  std::string key() const;
};

// An object, or a run of unnamed drawing, before its pictures and with them its bounds are known.
struct Draft {
  platform::NodeData node;  // Without picture and children.
  Location where;
  bool sized = false;  // `node.rect` is settled and does not follow the ink.
  bool mayBeBlank = false;
  std::optional<Drawing> drawing;
  std::vector<Draft> children;
};

// Splits a view into its objects and the runs of drawing between them. `area` is what the view is cut to.
Draft draftView(const Expansion& view, const Location& where, std::optional<platform::Rect> area, Problems& problems);

// All of a picture or prop in one drawing.
Drawing drawWhole(const Expansion& expansion);

}  // namespace bake
