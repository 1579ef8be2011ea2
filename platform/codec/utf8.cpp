#include "platform/codec/utf8.h"

namespace platform {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";

// Takes the first character off `bytes`, or as much of it as is well formed.
std::string_view takeCharacter(std::string_view& bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
  // The second byte's range shuts out overlong forms, surrogates and what lies beyond U+10FFFF.
  int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  std::size_t taken = 1;
  for (; taken < length && taken < bytes.size(); ++taken, low = 0x80, high = 0xBF) {
    const auto next = static_cast<unsigned char>(bytes[taken]);
    if (next < low || next > high) break;
  }
  const std::string_view character = taken == length ? bytes.substr(0, taken) : kReplacement;
  bytes.remove_prefix(taken);
  return character;
}

}  // namespace

std::vector<std::string> utf8Characters(std::string_view bytes) {
  std::vector<std::string> characters;
  while (!bytes.empty()) characters.emplace_back(takeCharacter(bytes));
  return characters;
}

std::string validUtf8(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) text += takeCharacter(bytes);
  return text;
}

}  // namespace platform
