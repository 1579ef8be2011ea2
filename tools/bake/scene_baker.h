#pragma once

#include <string>
#include <vector>

#include "tools/bake/cache.h"
#include "tools/bake/project.h"

namespace bake {

struct PictureAtPath {
  std::string path;
  Location where;
  platform::Sprite picture;
};

struct BakedScene {
  platform::SceneData data;
  double order = 0;
  Location where;
  std::vector<PictureAtPath> pictures;
};

// What is faulty is reported and left out.
BakedScene bakeScene(const Project& project, const Path& folder, const Props& shared, const Cache& cache,
                     Problems& problems);

}  // namespace bake
