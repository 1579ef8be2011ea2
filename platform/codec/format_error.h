#pragma once

#include <stdexcept>

namespace platform {

// Thrown for input that does not follow its format.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
