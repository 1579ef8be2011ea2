#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string_view trim(std::string_view text);

// The pieces are trimmed, and empty ones are left out.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

std::optional<double> toNumber(std::string_view text);
std::string formatNumber(double number);

// Numbers parted by spaces or commas. Throws ContentError unless there are between `least` and `most` of them.
std::vector<double> numbers(std::string_view text, std::size_t least, std::size_t most);
double number(std::string_view text);

std::string escapeXml(std::string_view text);

// 128 bits as hexadecimal digits.
inline constexpr std::size_t kDigestLength = 32;
std::string digest(std::string_view bytes);

}  // namespace bake
