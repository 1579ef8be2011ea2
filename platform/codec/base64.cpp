/*
 * Converts between bytes and Base64 text by shifting input into `pending` and taking output from
 * it as soon as `bits` counts enough.
 */
#include "platform/codec/base64.h"

#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";

}  // namespace

std::string base64Encode(std::string_view bytes) {
  std::string text;
  std::uint32_t pending = 0;
  int bits = 0;
  for (const unsigned char byte : bytes) {
    pending = pending << 8 | byte;
    for (bits += 8; bits >= 6; bits -= 6) text += kAlphabet[pending >> (bits - 6) & 63];
  }
  // Zero bits fill up the last digit: the single byte FF gives digit 63, then 3 << 4 = 48, so the
  // text is /w==.
  if (bits > 0) text += kAlphabet[pending << (6 - bits) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string base64Decode(std::string_view text) {
  std::string bytes;
  std::uint32_t pending = 0;
  int bits = 0;
  std::size_t digits = 0, fillers = 0;
  for (const char character : text) {
    if (kWhiteSpace.find(character) != std::string_view::npos) continue;
    if (character == '=') {
      ++fillers;
      continue;
    }
    const std::size_t digit = kAlphabet.find(character);
    if (digit == std::string_view::npos || fillers > 0) throw FormatError("the text is not Base64");
    ++digits;
    pending = pending << 6 | static_cast<std::uint32_t>(digit);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // The cast keeps the low eight bits and drops what is left of earlier digits above them.
      bytes += static_cast<char>(pending >> bits);
    }
  }
  // Three digits without a filler are refused, while an empty text passes and gives no bytes.
  if (fillers > 2 || (digits + fillers) % 4 != 0) throw FormatError("the Base64 text has the wrong length");
  return bytes;
}

}  // namespace platform
