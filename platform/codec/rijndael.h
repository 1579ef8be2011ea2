#pragma once

#include <string>
#include <string_view>

#include "platform/codec/format_error.h"

namespace platform {

// Rijndael in CBC mode, where key, initialisation vector and block are 32 bytes each. Other sizes are a FormatError.

// Fills the last block up with zeros.
std::string rijndaelEncrypt(std::string_view key, std::string_view iv, std::string_view bytes);
// The zeros that filled the last block are part of the result.
std::string rijndaelDecrypt(std::string_view key, std::string_view iv, std::string_view bytes);

}  // namespace platform
