#include "platform/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "platform/audio/track.h"
#include "platform/core/owned.h"
#include "platform/log/log.h"
#include "platform/system/quiet_stderr.h"

namespace platform {
namespace {

constexpr int kBufferSamples = 2048, kChannels = 12;
// Effects and music are each mastered up to -1 dBFS, and the mixer clips where an effect over the music passes full
// scale: the loudest pair of them peaks 2.1 dB over it. Both play 2.2 dB down (99 of 128), so no pair clips.
constexpr int kVolume = 99;

// Empty when there is no such sound.
std::string_view soundFile(const Resources& resources, const std::string& name) {
  return resources.file("sounds/" + name + ".ogg").value_or("");
}

void warnUnplayable(const std::string& name, const char* reason) {
  log::warning("cannot play the sound " + name + ": " + reason);
}

void feed(void* track, Uint8* stream, int bytes) {
  const std::span frames(reinterpret_cast<Track::Frame*>(stream), bytes / sizeof(Track::Frame));
  static_cast<Track*>(track)->play(frames);
  for (Track::Frame& frame : frames) {
    frame = {static_cast<std::int16_t>(frame.left * kVolume / MIX_MAX_VOLUME),
             static_cast<std::int16_t>(frame.right * kVolume / MIX_MAX_VOLUME)};
  }
}

}  // namespace

struct MixerAudio::Device {
  struct Output {
    Output() {
      // The sound libraries print a line for each kind of device that they fail to find.
      const QuietStderr quiet;
      open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudioDevice(Track::kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
    }
    Output(const Output&) = delete;
    ~Output() {
      Mix_HookMusic(nullptr, nullptr);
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

  // The mixer's thread has let go of the earlier music by the time this returns.
  static void sound(Track* track) { Mix_HookMusic(track ? feed : nullptr, track); }

  void setMusic(std::unique_ptr<Track> track) {
    sound(track.get());
    music = std::move(track);
  }

  std::unique_ptr<Track> music;  // It outlives the output that plays it.
  Output output;
  std::array<Effect, kChannels> effects;
};

MixerAudio::MixerAudio(const Resources& resources) : resources_(resources) {}

MixerAudio::~MixerAudio() = default;

void MixerAudio::open() {
  auto device = std::make_unique<Device>();
  if (!device->output.open)
    return log::warning(std::string("no audio device (") + SDL_GetError() + "); playing without sound");
  device_ = std::move(device);
  Mix_AllocateChannels(kChannels);
  Mix_Volume(-1, kVolume);
  if (!music_.empty()) playMusic(music_);
}

void MixerAudio::setPaused(bool paused) {
  if (!device_) return;
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
  Device::sound(paused ? nullptr : device_->music.get());
}

void MixerAudio::playEffect(const std::string& name) {
  if (!device_) return;
  const int channel = device_->channelFor(name);
  Device::Effect& effect = device_->effects[channel];
  if (effect.name != name) {
    effect.name = name;
    const std::string_view file = soundFile(resources_, name);
    effect.clip.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), file.size()), SDL_TRUE));
  }
  if (!effect.clip || Mix_PlayChannel(channel, effect.clip.get(), 0) < 0) warnUnplayable(name, Mix_GetError());
}

void MixerAudio::playMusic(const std::string& name) {
  music_ = name;
  if (!device_) return;
  device_->setMusic(nullptr);
  try {
    device_->setMusic(std::make_unique<Track>(soundFile(resources_, name)));
  } catch (const std::runtime_error& failure) {
    warnUnplayable(name, failure.what());
  }
}

void MixerAudio::stopMusic(const std::string& name) {
  if (name != music_) return;
  music_.clear();
  if (device_) device_->setMusic(nullptr);
}

void MixerAudio::stopEffect(const std::string& name) {
  for (int channel = 0; device_ && channel < kChannels; ++channel) {
    if (device_->effects[channel].name == name) Mix_HaltChannel(channel);
  }
}

}  // namespace platform
