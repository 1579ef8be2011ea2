#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/source.h"

namespace bake {

// What "#name" can refer to.
using Definitions = std::map<std::string, Cursor, std::less<>>;

// Gradients, patterns, clip paths and the like, which are referred to rather than drawn.
bool isReferenceOnly(std::string_view tag);

// One tier of props: the shared ones, or those of a scene.
class Props {
 public:
  Props(const std::vector<Path>& files, Problems& problems);

  const Cursor* find(std::string_view name) const;
  bool owns(const Source* source) const;
  std::vector<Cursor> drawableIn(const Path& file) const;

  // Changes whenever one of the files does.
  const std::string& digest() const { return digest_; }

 private:
  void collect(const Cursor& parent, Problems& problems);

  std::list<Source> sources_;
  Definitions definitions_;
  std::string digest_;
};

struct PropTiers {
  const Props& scene;
  const Props& shared;
};

}  // namespace bake
