#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// Adaptive binary range coding. An encoder's `bit` writes the value that it is given and a decoder's ignores it, and
// both return the true value, so one function describes a format in both directions.
namespace platform {

// How likely the next bit is to be set in one context. It learns quickly at first, and then settles.
class Odds {
 public:
  std::uint32_t share(std::uint32_t range) const { return (range >> 16) * chance_; }
  bool untried() const { return seen_ == 0; }
  void startFrom(const Odds& similar) { chance_ = similar.chance_, seen_ = std::min<int>(similar.seen_, 2); }

  void learn(bool bit) {
    chance_ += ((bit ? kCertain - kDoubt : kDoubt) - chance_) * kRates[seen_] >> 15;
    seen_ += seen_ + 1u < kRates.size();
  }

 private:
  static constexpr int kCertain = 1 << 16, kDoubt = 32;
  static constexpr auto kRates = [] {
    std::array<std::int16_t, 128> rates;
    for (std::size_t seen = 0; seen < rates.size(); ++seen) rates[seen] = (2 << 15) / (2 * seen + 3);
    return rates;
  }();

  std::uint16_t chance_ = kCertain / 2, seen_ = 0;
};

inline constexpr std::uint32_t kNarrowestRange = 1 << 24;

class RangeEncoder {
 public:
  static constexpr bool kEncodes = true;

  bool bit(Odds& odds, bool value) {
    const std::uint32_t share = odds.share(range_);
    if (!value && (low_ += share) < share) carry();
    range_ = value ? share : range_ - share;
    for (; range_ < kNarrowestRange; range_ <<= 8) shift();
    odds.learn(value);
    return value;
  }

  std::string finish() {
    for (std::size_t i = 0; i < sizeof low_; ++i) shift();
    return std::move(bytes_);
  }

 private:
  void shift() {
    bytes_ += static_cast<char>(low_ >> 24);
    low_ <<= 8;
  }

  void carry() {
    for (auto byte = bytes_.rbegin(); ++*byte == 0;) ++byte;
  }

  std::string bytes_;
  std::uint32_t low_ = 0, range_ = ~0u;
};

// Reads zeros past the end.
class RangeDecoder {
 public:
  static constexpr bool kEncodes = false;

  explicit RangeDecoder(std::string_view bytes) : next_(bytes.begin()), end_(bytes.end()) {
    for (std::size_t i = 0; i < sizeof code_; ++i) shift();
  }

  bool bit(Odds& odds, bool) {
    const std::uint32_t share = odds.share(range_);
    const bool value = code_ < share;
    code_ -= value ? 0 : share;
    range_ = value ? share : range_ - share;
    for (; range_ < kNarrowestRange; range_ <<= 8) shift();
    odds.learn(value);
    return value;
  }

 private:
  void shift() { code_ = code_ << 8 | (next_ == end_ ? 0 : static_cast<std::uint8_t>(*next_++)); }

  std::string_view::iterator next_, end_;
  std::uint32_t code_ = 0, range_ = ~0u;
};

// For contexts so many that most are seldom met: each starts from what the first tries of its relatives have shown.
template <typename Coder>
bool codeBit(Coder& coder, Odds& odds, Odds& relatives, bool value) {
  if (!odds.untried()) return coder.bit(odds, value);
  odds.startFrom(relatives);
  value = coder.bit(odds, value);
  relatives.learn(value);
  return value;
}

// Numbers below a million, as the count of their binary digits and then those digits.
class NumberOdds {
 public:
  template <typename Coder>
  int code(Coder& coder, int value) {
    const unsigned known = value + 1;
    int digits = 0;
    while (digits < kMostDigits && coder.bit(longer_[digits], known >> (digits + 1))) ++digits;
    int number = 1;
    for (int digit = digits - 1; digit >= 0; --digit) {
      number = 2 * number + coder.bit(digits_[digits][number < 4 ? number : 0], known >> digit & 1);
    }
    return number - 1;
  }

  template <typename Coder>
  int codeSigned(Coder& coder, int value) {
    const int size = code(coder, std::abs(value));
    return size != 0 && coder.bit(negative_, value < 0) ? -size : size;
  }

 private:
  static constexpr int kMostDigits = 20;

  Odds longer_[kMostDigits], digits_[kMostDigits + 1][4], negative_;
};

}  // namespace platform
