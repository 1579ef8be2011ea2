#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bake {

// Calls work(0) to work(count - 1) on every core, and passes on the first exception.
template <typename Work>
void inParallel(std::size_t count, Work work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(
      std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t index; (index = next++) < count;) work(index);
    });
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace bake
