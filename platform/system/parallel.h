#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace platform {

// Calls work(0) to work(count - 1) on every core, and passes on the first exception.
template <typename Work>
void inParallel(std::size_t count, Work work) {
  static const std::size_t cores = std::thread::hardware_concurrency();
  std::atomic<std::size_t> next = 0;
  const auto takeTurns = [&] {
    for (std::size_t index; (index = next++) < count;) work(index);
  };
  std::vector<std::future<void>> others;
  while (others.size() + 1 < std::min(count, cores)) others.push_back(std::async(std::launch::async, takeTurns));
  takeTurns();
  for (auto& other : others) other.get();
}

}  // namespace platform
