#pragma once

#include <optional>
#include <string_view>

namespace com::quorbel {

// A 32-bit decimal integer, with an optional sign and surrounding white space.
std::optional<int> parseInteger(std::string_view text);
// Any other text is a Fault that names `what` was being read.
int requireInteger(std::string_view text, std::string_view what);
// Any other text gets one warning line and reads as the fallback, so that a bad setting leaves the game playable.
int integerOr(std::string_view text, int fallback);
// The same for a text preference; an absent one reads as the fallback without a line.
int integerSetting(std::string_view key, int fallback);

}  // namespace com::quorbel
