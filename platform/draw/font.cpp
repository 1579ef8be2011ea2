/*
 * Measures, wraps and paints text with SDL_ttf. The font file is opened twice: one face stays at a
 * large fixed size and supplies the widths for wrapping and placing, while the other is resized
 * for each painting and supplies the glyph images. Line breaks therefore depend on the text's size
 * and width in units, never on the pixel scale. Since painting changes the second face, calls must
 * not overlap.
 */
#include "platform/draw/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/handle.h"
#include "platform/core/owned.h"
#include "platform/draw/text_wrap.h"

namespace platform {
namespace {

using Face = Owned<TTF_Font, TTF_CloseFont>;

// Large enough that whole-pixel advances are as good as exact.
constexpr int kMeasuringSize = 512;

struct Library {
  Library() { TTF_Init(); }
  Library(const Library&) = delete;
  ~Library() { TTF_Quit(); }
};

Face openFace(const Resources& resources) {
  const auto bytes = resources.file("fonts/main.ttf");
  if (!bytes) throw Fault("there is no font");
  // SDL_TRUE hands the stream to the font, which closes it.
  Face face(TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), bytes->size()), SDL_TRUE, kMeasuringSize));
  if (!face) throw Fault(std::string("the font cannot be read: ") + TTF_GetError());
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

void stamp(const SDL_Surface& glyph, int left, int top, Pixels& page) {
  // The loop bounds clip the glyph to the page: with `left` at -3, copying starts at the glyph's
  // column 3.
  for (int y = std::max(0, -top); y < std::min(glyph.h, page.height - top); ++y) {
    const auto* coverage = static_cast<const std::uint8_t*>(glyph.pixels) + y * glyph.pitch;
    for (int x = std::max(0, -left); x < std::min(glyph.w, page.width - left); ++x) {
      std::uint8_t& alpha = page.rgba[4 * ((top + y) * page.width + left + x) + 3];
      // Neighbouring glyph boxes can overlap, so the stronger coverage wins and an empty corner
      // erases nothing.
      alpha = std::max(alpha, coverage[x]);
    }
  }
}

}  // namespace

struct Font::Faces {
  explicit Faces(const Resources& resources) : measuring(openFace(resources)), painting(openFace(resources)) {}

  // Declared first so that it is set up before the faces open and shut down after they close.
  Library library;
  Face measuring, painting;
};

Font::Font(const Resources& resources) : faces_(std::make_unique<Faces>(resources)) {}

Font::~Font() = default;

float Font::advance(char32_t character, float size) {
  int pixels = 0;
  TTF_GlyphMetrics32(faces_->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
  // Scales linearly: 256 pixels at the measuring size make 20 units at size 40.
  return pixels * size / kMeasuringSize;
}

std::vector<std::u32string> Font::wrap(std::string_view text, float size, float width) {
  return wrapText(text, width, [&](char32_t character) { return advance(character, size); });
}

Pixels Font::paint(std::string_view text, const TextStyle& style, float width, float scale) {
  const auto lines = wrap(text, style.size, width);
  const float size = style.size * scale, lineHeight = size * kLineHeight;
  Pixels page{static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(lines.size() * lineHeight)), {}};
  page.rgba.assign(4 * page.width * page.height, 255);
  // The page stays white even where it is transparent, so blended edges do not darken.
  for (std::size_t alpha = 3; alpha < page.rgba.size(); alpha += 4) page.rgba[alpha] = 0;

  TTF_Font* face = faces_->painting.get();
  TTF_SetFontSize(face, std::max(1L, std::lround(size)));
  float top = (lineHeight - TTF_FontHeight(face)) / 2;
  for (const std::u32string& line : lines) {
    // What the line leaves free, in pixels. A line of 200 on a page of 300 starts at 50 when
    // centred.
    float spare = width * scale;
    for (const char32_t character : line) spare -= advance(character, size);
    float left = spare * share(style.horizontal);
    for (const char32_t character : line) {
      // The palette indices of a shaded glyph are its coverage.
      const Owned<SDL_Surface, SDL_FreeSurface> glyph(
          TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
      if (glyph) stamp(*glyph, std::lround(left), std::lround(top), page);
      // Moves by the measured advance even if the glyph failed to render, which keeps the line as
      // wide as it was when wrapped.
      left += advance(character, size);
    }
    top += lineHeight;
  }
  return page;
}

}  // namespace platform
