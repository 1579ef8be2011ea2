#pragma once

#include <cstdlib>
#include <random>

// Campaigns are seeded and bounded. They are short unless VELTRAN_FULL_CAMPAIGNS is set, and VELTRAN_SEED picks others.
namespace campaign {

inline int size(int brief, int full) { return std::getenv("VELTRAN_FULL_CAMPAIGNS") ? full : brief; }

class Dice {
 public:
  explicit Dice(unsigned round) {
    const char* seed = std::getenv("VELTRAN_SEED");
    std::seed_seq sequence{round, seed ? static_cast<unsigned>(std::atoi(seed)) : 0u};
    random_.seed(sequence);
  }

  int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  bool oneIn(int count) { return below(count) == 0; }
  const auto& among(const auto& choices) { return choices[below(choices.size())]; }

 private:
  std::mt19937 random_;
};

}  // namespace campaign
