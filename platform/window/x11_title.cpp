/*
 * Hands a window's title to Xlib as a converted text property.
 */
#include "platform/window/x11_title.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {

void giveLegacyTitle(SDL_Window* window, const std::string& title) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // Latin-1 titles become STRING, and any others COMPOUND_TEXT, whatever the locale is.
  char* text = const_cast<char*>(title.c_str());
  XTextProperty property{};
  const int unconverted = Xutf8TextListToTextProperty(info.info.x11.display, &text, 1, XStdICCTextStyle, &property);
  if (unconverted < Success) return;
  // A positive result counts the characters that could not be converted: the property is allocated
  // then, so it is still freed below, but it is not written and the existing name stays.
  if (unconverted == Success) XSetWMName(info.info.x11.display, info.info.x11.window, &property);
  XFree(property.value);
}

}  // namespace platform
