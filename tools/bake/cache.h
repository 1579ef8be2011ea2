#pragma once

#include <optional>
#include <string>

#include "tools/bake/baked_picture.h"
#include "tools/bake/settle.h"

namespace bake {

// Results kept on disk under a digest of all that they depend on. Several bakers may share the folder, and any of its
// files may be deleted at any time.
class Cache {
 public:
  explicit Cache(Path folder);

  // A damaged entry counts as missing.
  std::optional<std::string> load(const std::string& key) const;
  void store(const std::string& key, const std::string& bytes) const;

  PlacedPicture picture(const Drawing& drawing) const;

 private:
  Path pathOf(const std::string& key) const;

  Path folder_;
};

}  // namespace bake
