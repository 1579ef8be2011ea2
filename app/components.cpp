#include "app/components.h"

#include "platform/audio/audio.h"

namespace app {

platform::ComponentTable components() {
  using platform::makeComponent;
  return {
      // platform
      {"AudioController", makeComponent<platform::AudioController>},

      // framework

      // ads

      // flow

      // stages
  };
}

}  // namespace app
