#pragma once

#include <memory>
#include <string>

#include "platform/assets/resources.h"
#include "platform/audio/audio.h"

namespace platform {

// Plays the resources' sounds on the default device. Without one it stays silent after one warning.
class MixerAudio : public AudioOutput {
 public:
  explicit MixerAudio(const Resources& resources);
  ~MixerAudio() override;

  // Opening a device is slow, so it waits until the first picture is up. Music asked for earlier starts then.
  void open();
  void setPaused(bool paused);

  void playEffect(const std::string& name) override;
  void playMusic(const std::string& name) override;
  void stopMusic(const std::string& name) override;
  void stopEffect(const std::string& name) override;

 private:
  struct Device;

  const Resources& resources_;
  std::unique_ptr<Device> device_;
  std::string music_;
};

}  // namespace platform
