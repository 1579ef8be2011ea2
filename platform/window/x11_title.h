#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// SDL writes WM_NAME in the locale's own encoding, under a type that X does not know, so that window lists and older
// window managers that read it show rubbish or miss the window. This writes it again as text that X can convert, for a
// window on X; elsewhere it does nothing.
void giveLegacyTitle(SDL_Window* window, const std::string& title);

}  // namespace platform
