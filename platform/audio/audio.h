#pragma once

#include <set>
#include <string>

#include "platform/core/object.h"

namespace platform {

// Where sound goes: a device, or a recording of what was asked for.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void playEffect(const std::string& name) = 0;
  // Loops, in place of any other music.
  virtual void playMusic(const std::string& name) = 0;
  virtual void stopMusic(const std::string& name) = 0;
  virtual void stopEffect(const std::string& name) = 0;
};

// Plays the audio items of the resources by name. A name that is no item plays nothing and gets a warning.
class AudioController : public Component {
 public:
  static inline Handle<AudioController> instance;

  void onCreate() override;

  void setLooping(const std::string& name) { looping_.insert(name); }
  // Music that is already playing goes on undisturbed; another track ends it.
  void play(const std::string& name);
  void stop(const std::string& name);

 private:
  std::set<std::string> looping_;
  std::string music_;
};

}  // namespace platform
