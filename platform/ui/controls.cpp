#include "platform/ui/controls.h"

#include "platform/core/engine.h"

namespace platform {

void Button::click() {
  // A listener may bind the button anew.
  const auto listeners = listeners_;
  for (const Listener& listener : listeners) guarded(object(), listener);
}

Sprite solidSprite() {
  static const Sprite white = std::make_shared<MemoryPicture>(Pixels{1, 1, {255, 255, 255, 255}});
  return white;
}

}  // namespace platform
