/*
 * Routes sounds by name to the engine's output, as music if the name was marked as looping and
 * otherwise as an effect, with `music_` naming the current track.
 */
#include "platform/audio/audio.h"

#include "platform/core/engine.h"

namespace platform {

void AudioController::onCreate() {
  if (!instance) instance = this;
}

void AudioController::play(const std::string& name) {
  if (!engine().resources().file("sounds/" + name + ".ogg")) {
    log::warning("there is no sound named " + name);
  } else if (!looping_.contains(name)) {
    engine().audio().playEffect(name);
  } else if (name != music_) {
    if (!music_.empty()) engine().audio().stopMusic(music_);
    music_ = name;
    engine().audio().playMusic(name);
  }
}

void AudioController::stop(const std::string& name) {
  if (name == music_) {
    // Forgetting the name lets a later `play` start the same track again.
    engine().audio().stopMusic(std::exchange(music_, ""));
  } else if (!looping_.contains(name)) {
    engine().audio().stopEffect(name);
  }
}

}  // namespace platform
