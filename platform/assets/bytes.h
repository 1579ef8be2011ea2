#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

struct DamagedData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Numbers take seven bits a byte, lowest first; a text is its length and its bytes.
class ByteWriter {
 public:
  void number(std::uint64_t value);
  void real(float value) { number(std::bit_cast<std::uint32_t>(value)); }
  void text(std::string_view value);

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Throws DamagedData rather than read past the end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  std::uint64_t number();
  std::uint64_t numberBelow(std::uint64_t limit);
  float real() { return std::bit_cast<float>(static_cast<std::uint32_t>(number())); }
  std::string_view text();

  // How many entries follow, each of at least one byte.
  std::size_t count() { return numberBelow(rest_.size() + 1); }
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// One zstd frame with a checksum, which `decompress` verifies.
std::string compress(std::string_view bytes);
std::string decompress(std::string_view frame);

// Unpacks every frame, on a few threads, only to verify it as `decompress` does, and throws DamagedData if any fails.
// Frames that compression could not shrink cost little more than their checksums.
void verifyFrames(std::span<const std::string_view> frames);

}  // namespace platform
