/*
 * Decodes an Ogg Vorbis file from memory into one array of frames on a background thread, while
 * `play` copies out of that array. The atomic `decoded_` divides it: the thread writes at or past
 * that mark and `play` reads before it, so they need no lock. The constructor opens the decoder
 * itself, so a bad file throws there and not on the thread.
 */
#include "platform/audio/track.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "platform/core/owned.h"

namespace platform {
namespace {

const ov_callbacks kFromMemory{
    .read_func = [](void* to, std::size_t size, std::size_t count,
                    void* source) { return SDL_RWread(static_cast<SDL_RWops*>(source), to, size, count); },
    .seek_func = [](void* source, ogg_int64_t offset,
                    int whence) { return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence) < 0 ? -1 : 0; },
    .tell_func = [](void* source) -> long { return SDL_RWtell(static_cast<SDL_RWops*>(source)); }};

}  // namespace

class Track::Decoder {
 public:
  explicit Decoder(std::string_view ogg) : source_(SDL_RWFromConstMem(ogg.data(), ogg.size())) {
    if (!source_ || ov_open_callbacks(source_.get(), &file_, nullptr, 0, kFromMemory) != 0) {
      throw std::runtime_error("it is missing, or not Ogg Vorbis");
    }
    // ov_clear is due only for a file that did open. `open_` is declared after `source_`, so it is
    // cleared before the stream closes.
    open_.reset(&file_);
    const vorbis_info& info = *ov_info(&file_, -1);
    if (info.rate != kSampleRate || info.channels > 2 || ov_pcm_total(&file_, -1) <= 0) {
      throw std::runtime_error("it is not mono or stereo at 44100 Hz");
    }
    channels_ = info.channels;
  }

  std::size_t length() { return ov_pcm_total(&file_, -1); }

  // How many frames it has put at the start of `out`: none at the end of the file, or at damage.
  std::size_t read(std::span<Frame> out) {
    std::int16_t samples[4096];
    const long bytes = ov_read(&file_, reinterpret_cast<char*>(samples), sizeof samples,
                               std::endian::native == std::endian::big, sizeof *samples, true, nullptr);
    const std::size_t count = std::min(std::max(bytes, 0L) / sizeof *samples / channels_, out.size());
    // Mono gives both sides the same sample; in stereo, frame 3 takes samples 6 and 7.
    for (std::size_t i = 0; i < count; ++i) out[i] = {samples[i * channels_], samples[(i + 1) * channels_ - 1]};
    return count;
  }

 private:
  Owned<SDL_RWops, SDL_RWclose> source_;
  OggVorbis_File file_;
  Owned<OggVorbis_File, ov_clear> open_;
  int channels_ = 0;
};

Track::Track(std::string_view ogg) {
  auto decoder = std::make_unique<Decoder>(ogg);
  length_ = decoder->length();
  frames_ = std::make_unique_for_overwrite<Frame[]>(length_);
  // Destroying the thread requests a stop and waits for it. As the last member it goes first,
  // before the frames are freed.
  decoding_ =
      std::jthread([this, decoder = std::move(decoder)](const std::stop_token& stop) { decode(*decoder, stop); });
}

void Track::decode(Decoder& decoder, const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    const std::size_t count = decoder.read(std::span(frames_.get(), length_).subspan(decoded_));
    if (count == 0) return;
    // Raised after the frames are written, so the mark never runs ahead of the data.
    decoded_ += count;
  }
}

void Track::play(std::span<Frame> out) {
  while (const std::size_t count = std::min(out.size(), decoded_ - played_)) {
    std::copy_n(&frames_[played_], count, out.begin());
    // Wraps to 0 after the last frame. With 8 of 10 frames played and 5 wanted, it copies 2, then
    // 3 from the start.
    played_ = (played_ + count) % length_;
    out = out.subspan(count);
  }
  std::ranges::fill(out, Frame{});
}

}  // namespace platform
