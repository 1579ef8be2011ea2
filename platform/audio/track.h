#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <thread>

namespace platform {

// Music that plays in a loop. It is decoded once, in the background: decoding it as it plays would be most of what the
// game costs while it rests.
class Track {
 public:
  static constexpr int kSampleRate = 44100;

  struct Frame {
    std::int16_t left, right;
  };

  // `ogg` must outlive it. Throws unless that is Vorbis, mono or stereo, at kSampleRate.
  explicit Track(std::string_view ogg);

  // Gives the next frames, and silence for those that are not decoded yet.
  void play(std::span<Frame> out);

 private:
  class Decoder;

  void decode(Decoder& decoder, const std::stop_token& stop);

  std::unique_ptr<Frame[]> frames_;
  std::size_t length_ = 0, played_ = 0;
  std::atomic<std::size_t> decoded_ = 0;
  std::jthread decoding_;
};

}  // namespace platform
