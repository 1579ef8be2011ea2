#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/resources.h"

namespace platform {

// How much of the spare room goes before what is aligned.
constexpr float share(Align align) { return align == Align::Start ? 0 : align == Align::Middle ? 0.5f : 1; }

// The game's lettering. Lines break at the same places whatever the window's size.
class Font {
 public:
  static constexpr float kLineHeight = 1.3f;  // In units of the text's size.

  // A Fault when the resources hold no usable font.
  explicit Font(const Resources& resources);
  ~Font();

  std::vector<std::u32string> wrap(std::string_view text, float size, float width);
  // White text wrapped to `width` and as tall as its lines, with `scale` pixels to the unit.
  Pixels paint(std::string_view text, const TextStyle& style, float width, float scale);

 private:
  struct Faces;

  float advance(char32_t character, float size);

  std::unique_ptr<Faces> faces_;
};

}  // namespace platform
