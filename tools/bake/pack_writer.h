#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/scene_data.h"

namespace bake {

using Files = std::map<std::string, std::string>;

struct PackContents {
  std::vector<platform::SceneData> scenes;
  std::map<std::string, platform::Sprite> pictures;
  Files files;
};

// The bytes of the pack, laid out as pack_format.h describes.
std::string writePack(const PackContents& contents);

}  // namespace bake
