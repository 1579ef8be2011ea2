/*
 * Escapes byte by byte, so a character of several UTF-8 bytes gives several escapes: "é" becomes
 * "%C3%A9".
 */
#include "platform/codec/url.h"

#include <fmt/format.h>

namespace platform {

std::string percentEncode(std::string_view text) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      // The cast gives a number from 0 to 255 even where char is signed.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

}  // namespace platform
