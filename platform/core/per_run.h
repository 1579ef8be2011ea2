#pragma once

#include <cstdint>
#include <utility>

namespace platform {

// Counts the engines that this process has started.
std::uint64_t runNumber();

// A class-wide value that starts afresh with each engine, so that a relaunch inside one process is a real one.
template <class T>
class PerRun {
 public:
  PerRun() : PerRun(T{}) {}
  explicit PerRun(T initial) : initial_(initial), value_(std::move(initial)) {}

  T& operator*() {
    if (std::exchange(run_, runNumber()) != runNumber()) value_ = initial_;
    return value_;
  }
  T* operator->() { return &**this; }

 private:
  T initial_, value_;
  std::uint64_t run_ = 0;
};

}  // namespace platform
