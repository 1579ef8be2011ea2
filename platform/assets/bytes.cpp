/*
 * Turns numbers and texts into a compact byte string and back, and packs blocks as zstd frames.
 * The reader mirrors the writer and shortens its view as it goes. `compress` stores the content
 * size and a checksum in the frame; `decompress` sizes its buffer by the one and detects damage by
 * the other, and `verifyFrames` makes the same checks without keeping the content.
 */
#include "platform/assets/bytes.h"

#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "platform/system/parallel.h"

namespace platform {
namespace {

// Level 15 makes a room's picture only 3 % smaller, and takes twice as long.
constexpr int kCompressionLevel = 9;
constexpr std::size_t kLargestContent = 256 << 20;
// Four threads check a pack in about three quarters of the time that one takes, and eight gain nothing on four.
constexpr std::size_t kVerifiers = 4;
constexpr char kMismatch[] = "a block does not match its checksum";

std::size_t contentSize(std::string_view frame) {
  const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
  // zstd reports an unknown size and an unreadable header as the two largest 64-bit values, so
  // this test catches both, and no damaged header can ask for a huge buffer.
  if (size > kLargestContent) throw DamagedData("a block has no valid header");
  return size;
}

}  // namespace

void ByteWriter::number(std::uint64_t value) {
  // A set top bit means that more bytes follow: 300 is written as 0xAC, then 0x02. Zero still
  // takes one byte.
  for (; value >= 0x80; value >>= 7) bytes_ += static_cast<char>(value | 0x80);
  bytes_ += static_cast<char>(value);
}

void ByteWriter::text(std::string_view value) {
  number(value.size());
  bytes_ += value;
}

std::uint64_t ByteReader::number() {
  std::uint64_t value = 0;
  // The shift ends at 63, so a number has at most ten bytes, and a longer run is rejected like one
  // that is cut short.
  for (int shift = 0; shift < 64 && !rest_.empty(); shift += 7) {
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    value |= std::uint64_t{byte & 0x7fu} << shift;
    if (byte < 0x80) return value;
  }
  throw DamagedData("it is cut short");
}

std::uint64_t ByteReader::numberBelow(std::uint64_t limit) {
  const auto value = number();
  if (value >= limit) throw DamagedData("a number is out of range");
  return value;
}

std::string_view ByteReader::text() {
  const auto size = number();
  // Tested first because `substr` would quietly shorten a text that runs past the end.
  if (size > rest_.size()) throw DamagedData("it is cut short");
  // A view into the source bytes, which must outlive it.
  const auto value = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return value;
}

std::string compress(std::string_view bytes) {
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
  std::string frame(ZSTD_compressBound(bytes.size()), '\0');
  const auto size = ZSTD_compress2(context.get(), frame.data(), frame.size(), bytes.data(), bytes.size());
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  return frame.substr(0, size);
}

std::string decompress(std::string_view frame) {
  std::string bytes(contentSize(frame), '\0');
  // zstd returns errors as very large values, so the comparison with the size catches them too.
  if (ZSTD_decompress(bytes.data(), bytes.size(), frame.data(), frame.size()) != bytes.size()) {
    throw DamagedData(kMismatch);
  }
  return bytes;
}

void verifyFrames(std::span<const std::string_view> frames) {
  std::atomic<std::size_t> next = 0;
  inParallel(std::min(frames.size(), kVerifiers), [&](std::size_t) {
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!context) throw std::bad_alloc();
    // Streamed through a small buffer, so that checking a large block costs no more memory than its window.
    const auto buffer = std::make_unique_for_overwrite<char[]>(ZSTD_DStreamOutSize());
    // Threads draw frames from the shared counter, so one that gets small frames simply takes more
    // of them.
    for (std::size_t index; (index = next++) < frames.size();) {
      const std::string_view frame = frames[index];
      const std::size_t size = contentSize(frame);
      ZSTD_DCtx_reset(context.get(), ZSTD_reset_session_only);
      ZSTD_inBuffer in{frame.data(), frame.size(), 0};
      std::size_t produced = 0, left = 1;
      // Continues after the input is used up while output is still owed, since the context may
      // hold decoded bytes that did not fit the buffer.
      while (left != 0 && (in.pos < in.size || produced < size)) {
        ZSTD_outBuffer out{buffer.get(), ZSTD_DStreamOutSize(), 0};
        left = ZSTD_decompressStream(context.get(), &out, &in);
        // An unfinished frame with no input left and nothing produced is cut short; without this
        // test the loop would never end.
        if (ZSTD_isError(left) || (out.pos == 0 && left != 0 && in.pos == in.size)) break;
        produced += out.pos;
      }
      // The frame must be complete, which includes its checksum, have the announced size, and
      // leave no bytes behind it.
      if (left != 0 || produced != size || in.pos != in.size) {
        throw DamagedData(kMismatch);
      }
    }
  });
}

}  // namespace platform
