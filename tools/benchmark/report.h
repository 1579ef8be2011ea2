#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace benchmark {

class Stopwatch {
 public:
  double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

// The least value that `share` of all do not exceed.
double percentile(std::vector<double> values, double share);

// One row of the table: a figure that is only for information, or one beside the most that it may be.
void report(std::string_view measure, double figure, std::string_view unit);
void report(std::string_view measure, double figure, std::string_view unit, double limit);

}  // namespace benchmark
