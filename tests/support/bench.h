#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace support {

// An engine over hand-made scenes and recorded services, for tests of single components.
class Bench {
 public:
  struct Shelf : platform::Resources {
    std::vector<std::string> sceneNames() const override;
    std::shared_ptr<const platform::SceneData> scene(std::string_view name) const override;
    platform::Sprite picture(std::string_view path) const override;
    std::optional<std::string_view> file(std::string_view path) const override;

    std::vector<platform::SceneData> scenes;
    std::map<std::string, platform::Sprite, std::less<>> pictures;
    std::map<std::string, std::string, std::less<>> files;
  };

  // Answers in the next frame with the text kept under the URL's path, or with nothing.
  struct Server : platform::Web {
    std::shared_ptr<const platform::WebRequest> get(const std::string& url) override;
    void poll() override;
    bool busy() const override { return !pending.empty(); }

    std::map<std::string, std::string> answers;
    std::vector<std::string> requests;
    std::vector<std::shared_ptr<platform::WebRequest>> pending;
  };

  struct Speaker : platform::AudioOutput {
    void playEffect(const std::string& name) override { heard.push_back(name); }
    void playMusic(const std::string& name) override { heard.push_back("music " + name); }
    void stopMusic(const std::string& name) override { heard.push_back("stop music " + name); }
    void stopEffect(const std::string& name) override { heard.push_back("stop " + name); }

    std::vector<std::string> heard;
  };

  struct Machine : platform::System {
    void openUrl(const std::string& url) override { opened.push_back(url); }
    std::string dataFolder() const override { return folder; }
    platform::DisplayMetrics display() const override { return metrics; }
    platform::Pixels captureScreen() override { return screen; }
    std::uint32_t tickMilliseconds() const override { return ticks; }

    std::vector<std::string> opened;
    std::string folder;
    platform::DisplayMetrics metrics;
    platform::Pixels screen;
    std::uint32_t ticks = 0;
  };

  static constexpr char kServerAddress[] = "https://server.test";

  explicit Bench(platform::ComponentTable components = {});

  // Ends the run and starts another on the same preferences.
  void relaunch();
  platform::Engine& engine() { return *engine_; }
  void step(int frames = 1);
  void touch(platform::Vec2 point);
  // Touches the named button through the hit test; false when no touch reaches it.
  bool tap(const std::string& name);

  Shelf shelf;
  platform::Preferences preferences;
  Server server;
  Speaker speaker;
  Machine machine;
  std::vector<std::string> infos, warnings, errors;

 private:
  platform::ComponentTable components_;
  platform::log::Sink sink_;
  std::optional<platform::Engine> engine_;
};

}  // namespace support
