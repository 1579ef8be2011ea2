/*
 * Wraps text in stages: bytes become code points, newlines split these into paragraphs, and each
 * paragraph gives up lines from its front. A line is first filled as far as it goes, then
 * shortened to the nearest allowed break. Widths come only from the caller's `advance`, summed per
 * character.
 */
#include "platform/draw/text_wrap.h"

#include <ranges>

#include "platform/codec/utf8.h"

namespace platform {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！゛゜ー〜～…‥々ゝゞヽヾ）〕］｝〉》」』】’”％"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ｡､｣,.:;?!)]}%";
constexpr std::u32string_view kNeverLast = U"（〔［｛〈《「『【‘“｢([{";
// Keeps rounding from pushing out a character that fits exactly.
constexpr float kSlack = 0.01f;

std::u32string decode(std::string_view text) {
  std::u32string decoded;
  for (const std::string& bytes : utf8Characters(text)) {
    // The mask strips the length bits of the lead byte: for E3 81 82 it is 0x0F, which gives 3,
    // then 0xC1, then 0x3042.
    char32_t code = bytes[0] & (bytes.size() == 1 ? 0x7F : 0x7F >> bytes.size());
    for (const char next : bytes.substr(1)) code = code << 6 | (next & 0x3F);
    if (code != U'\r') decoded += code;
  }
  return decoded;
}

bool inWord(char32_t c) { return c > U' ' && c < 0x7F; }

bool mayBreak(char32_t before, char32_t after) {
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos &&
         !(inWord(before) && inWord(after));
}

std::size_t firstLineLength(std::u32string_view text, float width, const std::function<float(char32_t)>& advance) {
  // Starting at one takes even a character wider than the line, so that the loop in wrapText moves
  // on. `text` must not be empty.
  std::size_t fitting = 1;
  for (float used = advance(text[0]); fitting < text.size(); ++fitting) {
    used += advance(text[fitting]);
    if (used > width + kSlack) break;
  }
  if (fitting == text.size()) return fitting;
  // With room for four characters of "ab cd", a break before the d would split a word, so the
  // length goes back to 3, after the space.
  for (std::size_t length = fitting; length > 0; --length) {
    if (mayBreak(text[length - 1], text[length])) return length;
  }
  return fitting;
}

}  // namespace

std::vector<std::u32string> wrapText(std::string_view text, float width,
                                     const std::function<float(char32_t)>& advance) {
  std::vector<std::u32string> lines;
  const std::u32string decoded = decode(text);
  for (const auto paragraph : std::views::split(decoded, U'\n')) {
    std::u32string_view rest(paragraph.begin(), paragraph.end());
    // A blank line in the text stays, as an empty string.
    if (rest.empty()) lines.emplace_back();
    while (!rest.empty()) {
      std::u32string_view line = rest.substr(0, firstLineLength(rest, width, advance));
      rest.remove_prefix(line.size());
      while (line.ends_with(U' ')) line.remove_suffix(1);
      while (rest.starts_with(U' ')) rest.remove_prefix(1);
      lines.emplace_back(line);
    }
  }
  return lines;
}

}  // namespace platform
