// The least that a program must do to show one picture with SDL. The game is measured against it.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/owned.h"

int main() {
  using platform::Owned;
  constexpr int kWidth = 640, kHeight = 1136;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  // The owners are destroyed in reverse order: the picture, then the renderer, then the window
  // that it draws to.
  const Owned<SDL_Window, SDL_DestroyWindow> window(
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0));
  const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateRenderer(window.get(), -1, 0));
  const Owned<SDL_Texture, SDL_DestroyTexture> picture(
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight));
  // One test covers all three, since SDL makes no renderer without a window and no texture without
  // a renderer.
  if (!picture) return 1;

  const std::vector<std::uint32_t> pixels(kWidth * kHeight, 0xff4080c0);
  // The pitch is in bytes: four for each pixel of a row.
  SDL_UpdateTexture(picture.get(), nullptr, pixels.data(), 4 * kWidth);
  SDL_Event event{};
  // Draws once before the first wait, then sleeps until an event comes.
  do {
    SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
  } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
}
