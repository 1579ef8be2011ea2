#pragma once

#include <string>
#include <string_view>

#include "platform/codec/format_error.h"

namespace platform {

// The standard alphabet of RFC 4648, filled up with "=", without line breaks.
std::string base64Encode(std::string_view bytes);
// Skips white space. Any other stray character, or a last group that is not filled up, is a FormatError.
std::string base64Decode(std::string_view text);

}  // namespace platform
