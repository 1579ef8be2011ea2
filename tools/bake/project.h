#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/draft.h"

namespace bake {

// A content folder. With a base it may also use the base's shared props and included files.
struct Project {
  Path folder;
  std::optional<Path> base;

  std::vector<Path> sceneFolders() const;
  std::vector<Path> sharedPropFiles() const;
};

struct ViewFile {
  enum class Kind { Views, Layer, Pictures };

  Path path;
  Kind kind = Kind::Views;
  bool inBand = false;
  bool cover = false;
  Variables variables = {};  // Those in force where the scene names the file.
};

// A node that scene.xml describes, or the place where the nodes of a file go.
struct Outline {
  platform::NodeData node;
  Location where;
  std::optional<ViewFile> file;
  std::vector<Outline> children;
};

struct SceneOutline {
  std::string name;
  double order = 0;
  std::vector<Path> propFiles;
  std::vector<Outline> roots;
  std::optional<ViewFile> pictures;

  // In drawing order.
  std::vector<ViewFile> files() const;
};

SceneOutline readScene(const Project& project, const Path& folder, Problems& problems);

// One draft for each view or picture of the file that is wanted, named after it. A layer counts as one view.
std::vector<Draft> draftFile(const ViewFile& file, const PropTiers& props, Problems& problems,
                             const std::function<bool(const std::string&)>& wanted = {});

}  // namespace bake
