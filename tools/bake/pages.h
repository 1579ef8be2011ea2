#pragma once

#include <string>
#include <vector>

#include "tools/bake/sheet.h"

namespace bake {

struct Layer {
  std::string svg;
  platform::Vec2 shift;
  platform::Rect clip;
};

struct Tile {
  std::string caption;
  Location where;
  platform::Rect area;
  std::vector<Layer> layers;
};

// Lays the tiles out on "out.png", "out-2.png" and so on. Small tiles are for props and icons.
std::vector<Path> writePages(const std::vector<Tile>& tiles, bool small, const SheetOptions& options,
                             Problems& problems);

// A document of notes that lie over a picture.
std::string annotation(const std::string& drawing);

}  // namespace bake
