#include "platform/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

#include "platform/core/owned.h"
#include "platform/log/log.h"
#include "platform/system/quiet_stderr.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 2048, kChannels = 12;

SDL_RWops* openSound(const Resources& resources, const std::string& name) {
  const auto bytes = resources.file("sounds/" + name + ".ogg");
  return bytes ? SDL_RWFromConstMem(bytes->data(), bytes->size()) : nullptr;
}

void warnUnplayable(const std::string& name) { log::warning("cannot play the sound " + name + ": " + Mix_GetError()); }

}  // namespace

struct MixerAudio::Device {
  struct Output {
    Output() {
      // The sound libraries print a line for each kind of device that they fail to find.
      const QuietStderr quiet;
      open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    }
    Output(const Output&) = delete;
    ~Output() {
      if (open) Mix_CloseAudio();
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool open;
  };

  // A channel keeps its clip decoded until it is needed for another.
  struct Effect {
    std::string name;
    Owned<Mix_Chunk, Mix_FreeChunk> clip;
  };

  int channelFor(const std::string& name) const {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (effects[channel].name == name && !Mix_Playing(channel)) return channel;
    }
    const int available = Mix_GroupAvailable(-1);
    return available >= 0 ? available : std::max(0, Mix_GroupOldest(-1));
  }

  Output output;
  std::array<Effect, kChannels> effects;
  Owned<Mix_Music, Mix_FreeMusic> music;
};

MixerAudio::MixerAudio(const Resources& resources) : resources_(resources) {}

MixerAudio::~MixerAudio() = default;

void MixerAudio::open() {
  auto device = std::make_unique<Device>();
  if (!device->output.open)
    return log::warning(std::string("no audio device (") + SDL_GetError() + "); playing without sound");
  device_ = std::move(device);
  Mix_AllocateChannels(kChannels);
  if (!music_.empty()) playMusic(music_);
}

void MixerAudio::setPaused(bool paused) {
  if (!device_) return;
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MixerAudio::playEffect(const std::string& name) {
  if (!device_) return;
  const int channel = device_->channelFor(name);
  Device::Effect& effect = device_->effects[channel];
  if (effect.name != name) {
    effect.name = name;
    effect.clip.reset(Mix_LoadWAV_RW(openSound(resources_, name), SDL_TRUE));
  }
  if (!effect.clip || Mix_PlayChannel(channel, effect.clip.get(), 0) < 0) warnUnplayable(name);
}

void MixerAudio::playMusic(const std::string& name) {
  music_ = name;
  if (!device_) return;
  device_->music.reset(Mix_LoadMUSType_RW(openSound(resources_, name), MUS_OGG, SDL_TRUE));
  if (!device_->music || Mix_PlayMusic(device_->music.get(), -1) < 0) warnUnplayable(name);
}

void MixerAudio::stopMusic(const std::string& name) {
  if (name != music_) return;
  music_.clear();
  if (device_) device_->music.reset();
}

void MixerAudio::stopEffect(const std::string& name) {
  for (int channel = 0; device_ && channel < kChannels; ++channel) {
    if (device_->effects[channel].name == name) Mix_HaltChannel(channel);
  }
}

}  // namespace platform
