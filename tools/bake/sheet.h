#pragma once

#include <string>
#include <vector>

#include "tools/bake/project.h"

namespace bake {

struct SheetOptions {
  Path output;
  std::vector<std::string> patterns;  // Shell patterns of view, picture or prop names; none takes all.
  std::vector<std::string> show, hide;
  std::vector<std::string> only;  // Limits the frames.
  bool spots = false, frames = false, cumulative = false, noCaptions = false;
  int columns = 0, tileWidth = 0;  // Zero: whatever suits the number of tiles.
};

// Each of these gives the pages that it wrote, and reports only the faults of what was asked for.
std::vector<Path> writeViewSheet(const std::vector<ViewFile>& files, const PropTiers& props,
                                 const SheetOptions& options, Problems& problems);
std::vector<Path> writePropSheet(const std::vector<Cursor>& shown, const PropTiers& props, const SheetOptions& options,
                                 Problems& problems);

}  // namespace bake
