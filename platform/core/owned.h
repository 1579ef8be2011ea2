#pragma once

#include <memory>

namespace platform {

template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* handle) const {
    Release(handle);
  }
};

// Owns a handle of a C library, and gives it to that library's `Release` function in the end.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace platform
