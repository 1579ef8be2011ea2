#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One text for each code point. A broken sequence becomes U+FFFD.
std::vector<std::string> utf8Characters(std::string_view bytes);
// The same text with every broken sequence replaced by U+FFFD.
std::string validUtf8(std::string_view bytes);

}  // namespace platform
