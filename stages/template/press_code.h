#pragma once

#include <utility>
#include <vector>

namespace stages {

// The press counter and press buffer of a sequence lock. A press takes its place at the moment of the tap, so presses
// whose waits overlap are still read in the order in which they were made.
class PressCode {
 public:
  struct Press {
    int attempt;
    bool last;
  };

  explicit PressCode(std::vector<int> answer) : answer_(std::move(answer)) {}

  Press press(int key) {
    if (entered_.size() == answer_.size()) return {attempt_, false};
    entered_.push_back(key);
    return {attempt_, entered_.size() == answer_.size()};
  }
  // Asked when a press has played out. True once for each full code, unless it was reset meanwhile.
  bool completedBy(Press press) const { return press.last && press.attempt == attempt_; }
  bool right() const { return entered_ == answer_; }
  void reset() {
    entered_.clear();
    ++attempt_;
  }

 private:
  std::vector<int> answer_, entered_;
  int attempt_ = 0;
};

}  // namespace stages
