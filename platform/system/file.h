#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/core/owned.h"

namespace platform {

// An open file. Every failure is a std::system_error that names it.
class File {
 public:
  static File open(std::string path) { return {std::move(path), "rb"}; }
  // Replaces a file that is there.
  static File create(std::string path) { return {std::move(path), "wb"}; }

  std::string readAll();
  void write(std::string_view bytes);
  void close() { stream_.reset(); }

 private:
  File(std::string path, const char* mode);
  void check(bool succeeded) const;

  std::string path_;
  Owned<std::FILE, std::fclose> stream_;
};

}  // namespace platform
