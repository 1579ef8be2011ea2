/*
 * Turns text into pieces and numbers and back, and escapes and digests it. toNumber answers bad
 * input with an empty result, whereas numbers and number throw ContentError, which suits values
 * that an author must mend.
 */
#include "tools/bake/text.h"

#include <fmt/format.h>
#include <xxhash.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tools/bake/expression.h"

namespace bake {

// The result points into the given text and is valid only as long as that is.
std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < text.size();) {
    // Without a further separator the piece runs to the end of the text, and the next start then
    // lies beyond it, which ends the loop.
    const auto end = std::min(text.find_first_of(separators, start), text.size());
    if (const auto piece = trim(text.substr(start, end - start)); !piece.empty()) pieces.emplace_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::optional<double> toNumber(std::string_view text) {
  text = trim(text);
  double result = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  // The whole text must be used up, so "12px" is refused. from_chars also reads "inf" and "nan",
  // hence the last test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(result)) return std::nullopt;
  return result;
}

// Rounds to four decimals, which hides the noise of binary sums: 0.1 + 0.2 comes out as 0.3.
std::string formatNumber(double number) {
  // Adding zero turns a negative zero into a plain one.
  return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

std::vector<double> numbers(std::string_view text, std::size_t least, std::size_t most) {
  std::vector<double> result;
  // from_chars takes no leading plus, so a plus is skipped like a blank.
  const auto isSeparator = [](char c) { return c == ' ' || c == ',' || c == '+' || c == '\n' || c == '\t'; };
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); (at = std::find_if_not(at, end, isSeparator)) != end;) {
    // The new element is filled in place. Numbers need no separator where a sign parts them:
    // "10-5" stops at the minus and gives 10 and -5.
    const auto parsed = std::from_chars(at, end, result.emplace_back());
    if (parsed.ec != std::errc()) throw ContentError(fmt::format("\"{}\" should hold only numbers", text));
    at = parsed.ptr;
  }
  if (result.size() < least || result.size() > most) {
    // Names the bound that was broken: the least for too few numbers, the most for too many.
    throw ContentError(fmt::format("\"{}\" should hold {} number(s)", text, result.size() < least ? least : most));
  }
  return result;
}

double number(std::string_view text) { return numbers(text, 1, 1)[0]; }

// Escapes enough for element text and for attributes in double quotes; apostrophes stay as they
// are. Each character is looked at once, so the ampersands added here are not escaped again.
std::string escapeXml(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c == '&') {
      result += "&amp;";
    } else if (c == '<') {
      result += "&lt;";
    } else if (c == '"') {
      result += "&quot;";
    } else {
      result += c;
    }
  }
  return result;
}

std::string digest(std::string_view bytes) {
  const auto hash = XXH3_128bits(bytes.data(), bytes.size());
  // Both halves are padded with zeros to 16 digits, which keeps the length at kDigestLength.
  return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

}  // namespace bake
