#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/picture.h"

namespace platform {

// 24-bit RGB: opacity is dropped.
std::string pngEncode(Pixels pixels);
// None for bytes that are no PNG file.
std::optional<Pixels> pngDecode(std::string_view bytes);

}  // namespace platform
