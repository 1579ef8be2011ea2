/*
 * Decodes arbitrary bytes and aborts when an accepted stream, encoded and decoded again, gives
 * other entries; a FormatError is a normal outcome.
 */
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/codec/nrbf.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<TextDictionary> read;
  try {
    read = nrbfDecode({reinterpret_cast<const char*>(data), size});
  } catch (const FormatError&) {
    return 0;
  }
  if (nrbfDecode(nrbfEncode(*read)).entries() != read->entries()) std::abort();
  return 0;
}
