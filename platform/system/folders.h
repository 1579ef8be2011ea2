#pragma once

#include <string>

namespace platform {

std::string executableFolder();
// Where the XDG rules put this program's data; it may not exist yet.
std::string userDataFolder(const std::string& program);

// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace platform
