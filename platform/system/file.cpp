/*
 * Wraps a C stdio stream so that a failure to open, read or write throws with the path.
 */
#include "platform/system/file.h"

#include <array>
#include <cerrno>
#include <system_error>

namespace platform {

File::File(std::string path, const char* mode) : path_(std::move(path)), stream_(std::fopen(path_.c_str(), mode)) {
  check(stream_ != nullptr);
}

std::string File::readAll() {
  std::string bytes;
  std::array<char, 1 << 16> chunk;
  while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), stream_.get())) {
    bytes.append(chunk.data(), count);
  }
  // fread returns 0 both at the end and on an error; ferror tells them apart.
  check(std::ferror(stream_.get()) == 0);
  return bytes;
}

void File::write(std::string_view bytes) {
  // The flush brings out errors that buffering would hold back until closing.
  check(std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) == bytes.size() && std::fflush(stream_.get()) == 0);
}

// Reads errno, so no other call may come between the failure and this one.
void File::check(bool succeeded) const {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), path_);
}

}  // namespace platform
