#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/picture.h"
#include "platform/assets/scene_data.h"

namespace platform {

inline std::string shortSceneName(const std::string& fullName) { return fullName.substr(fullName.rfind('/') + 1); }

// What the game was shipped with. The pack is the real one; tests fill one by hand.
class Resources {
 public:
  virtual ~Resources() = default;

  // Full names. A scene's build number is its place in this list.
  virtual std::vector<std::string> sceneNames() const = 0;
  virtual std::shared_ptr<const SceneData> scene(std::string_view fullName) const = 0;
  // A scene answers to its full name and to its last path segment.
  std::optional<std::string> fullSceneName(std::string_view name) const {
    for (const std::string& full : sceneNames()) {
      if (full == name || shortSceneName(full) == name) return full;
    }
    return std::nullopt;
  }

  // Empty when there is no such picture.
  virtual Sprite picture(std::string_view path) const = 0;

  // Text resources by their path ("Xml/advdata"), "sounds/NAME.ogg", "fonts/main.ttf", "fonts/LICENSE", and the bundled
  // server's answers under "server" followed by the URL path. The bytes live as long as this object.
  virtual std::optional<std::string_view> file(std::string_view path) const = 0;
};

}  // namespace platform
