#pragma once

#include "platform/audio/mixer_audio.h"
#include "platform/core/engine.h"
#include "platform/window/window.h"

namespace platform {

// Runs the engine on real time until the window is closed.
void runMainLoop(Engine& engine, Window& window, MixerAudio& audio);

}  // namespace platform
