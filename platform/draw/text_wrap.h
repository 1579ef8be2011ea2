#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Breaks UTF-8 text into lines no wider than `width`, by the Japanese rules: no line starts with closing punctuation or
// a small kana, none ends with an opening bracket, and Latin words and numbers stay whole. Where the rules leave no
// place to break, the line is cut where it is full. Bytes that are not UTF-8 become U+FFFD.
std::vector<std::u32string> wrapText(std::string_view text, float width, const std::function<float(char32_t)>& advance);

}  // namespace platform
