/*
 * Converts between raw RGBA pixels and PNG files held in memory, using SDL surfaces and streams.
 * Encoding throws on failure, while decoding answers with nothing.
 */
#include "platform/draw/png.h"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/core/owned.h"

namespace platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

constexpr int kPixelBytes = 4;

}  // namespace

std::string pngEncode(Pixels pixels) {
  // Borrows the pixel buffer without copying it, so `pixels` has to outlive this surface.
  const Surface rgba(SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32,
                                                        pixels.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
  const Surface rgb(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0));
  // Room for pixels that do not compress at all.
  std::string bytes(2 * pixels.rgba.size() + 1024, '\0');
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  // The 0 keeps the stream open, because its position is still needed to tell how many bytes were
  // written.
  if (!rgb || IMG_SavePNG_RW(rgb.get(), stream.get(), 0) != 0) {
    throw std::runtime_error(std::string("cannot encode a PNG file: ") + SDL_GetError());
  }
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return bytes;
}

std::optional<Pixels> pngDecode(std::string_view bytes) {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  // The check puts the stream back where it was, so loading starts from the first byte.
  if (!stream || !IMG_isPNG(stream.get())) return std::nullopt;
  const Surface loaded(IMG_LoadPNG_RW(stream.get()));
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  // Rows of four-byte pixels are never padded.
  const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
  // Copies the pixels out before the surface is freed.
  return Pixels{rgba->w, rgba->h, {first, first + std::ptrdiff_t{rgba->pitch} * rgba->h}};
}

}  // namespace platform
