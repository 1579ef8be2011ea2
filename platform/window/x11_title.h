#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// SDL writes WM_NAME in the locale's encoding: UTF-8 bytes marked as Latin-1 in the C locale, and under a type that X
// does not know in a UTF-8 one. Window lists and older window managers, which read it, then show rubbish or miss the
// window. This writes it again as text that X can convert, for a window on X; elsewhere it does nothing.
void giveLegacyTitle(SDL_Window* window, const std::string& title);

}  // namespace platform
