/*
 * Finds the program's own folder and its data folder, and makes temporary folders that last as
 * long as their object.
 */
#include "platform/system/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path pathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

fs::path homeFolder() {
  if (const fs::path home = pathIn("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : "/";
}

}  // namespace

std::string executableFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string userDataFolder(const std::string& program) {
  const fs::path chosen = pathIn("XDG_DATA_HOME");
  // An empty path is not absolute, so an unset, empty or relative variable falls back to
  // .local/share in the home folder.
  return (chosen.is_absolute() ? chosen : homeFolder() / ".local/share") / program;
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "veltran-XXXXXX") {
  // mkdtemp replaces the X's within `path_` itself, which then holds the real name.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failure to remove is dropped.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace platform
