#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes every byte but letters, digits and "-._~" as "%" and two hexadecimal digits.
std::string percentEncode(std::string_view text);

}  // namespace platform
