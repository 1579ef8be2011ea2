/*
 * Reads text as a decimal int and settles what becomes of text that is none. One strict parser
 * does the reading; the functions built on it differ only in how they answer a failure.
 */
#include "framework/integers.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/core/engine.h"

namespace com::quorbel {

std::optional<int> parseInteger(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
  // from_chars takes a minus sign but no plus sign, so one plus is dropped first. Without the
  // second test "+-5" would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, number);
  // Rejects both a value out of range, such as "99999999999", and text left over after the digits,
  // as in "12a".
  if (failure != std::errc{} || stop != end) return std::nullopt;
  return number;
}

int requireInteger(std::string_view text, std::string_view what) {
  if (const auto number = parseInteger(text)) return *number;
  throw platform::Fault(fmt::format("{} is not an integer: \"{}\"", what, text));
}

int integerOr(std::string_view text, int fallback) {
  if (const auto number = parseInteger(text)) return *number;
  platform::log::warning(fmt::format("\"{}\" is not an integer; {} is used instead", text, fallback));
  return fallback;
}

int integerSetting(std::string_view key, int fallback) {
  return integerOr(platform::engine().preferences().getString(key, std::to_string(fallback)), fallback);
}

}  // namespace com::quorbel
