#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/assets/resources.h"

namespace platform {

// One line that names the pack and says what is wrong with it. What to do about it is for the caller to add, who knows
// where the pack came from.
struct PackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The baked content. Opening checks the index, the length and every block against its checksum, so that a damaged pack
// is refused at once; a block is checked again when it is unpacked. Either throws PackError. Pictures stay usable after
// the pack is gone, and equal ones are the same object.
class Pack : public Resources {
 public:
  explicit Pack(const std::filesystem::path& path);
  ~Pack() override;

  // What that pack holds hides what has the same name here. Its new scenes come last.
  void overlay(const std::filesystem::path& path);

  std::vector<std::string> sceneNames() const override;
  std::shared_ptr<const SceneData> scene(std::string_view fullName) const override;
  Sprite picture(std::string_view path) const override;
  std::optional<std::string_view> file(std::string_view path) const override;

 private:
  struct Contents;
  std::unique_ptr<Contents> contents_;
};

}  // namespace platform
