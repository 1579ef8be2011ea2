/*
 * Replaces the game's surroundings with ones that need no window or loudspeaker. Web requests,
 * sounds and opened addresses are noted in a shared journal, stamped with its current frame
 * number; whoever runs the frames must raise that number. Files come from a shared pack, unless a
 * single file has been put over it. The journal is held by reference and must outlive the
 * services.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/folders.h"
#include "tools/drive/driver.h"

// The services of a game that runs without a window.
namespace drive {

struct Journal {
  void note(Event::Kind kind, std::string_view text) { events.push_back({frame, kind, std::string(text)}); }

  std::uint64_t frame = 0;
  std::vector<Event> events;
};

// The shipped pack with others laid over it, and single files over those.
class LayeredResources : public platform::Resources {
 public:
  explicit LayeredResources(const std::vector<std::string>& extraPacks);

  // A second replacement of the same path overwrites the bytes, so views that file() returned for
  // them no longer hold.
  void replaceFile(std::string path, std::string bytes) { files_[std::move(path)] = std::move(bytes); }

  // Replaced files do not reach scenes and pictures, which are read straight from the pack.
  std::vector<std::string> sceneNames() const override { return pack_.sceneNames(); }
  std::shared_ptr<const platform::SceneData> scene(std::string_view name) const override { return pack_.scene(name); }
  platform::Sprite picture(std::string_view path) const override { return pack_.picture(path); }
  std::optional<std::string_view> file(std::string_view path) const override;

 private:
  const Resources& pack_;
  // std::less<> lets a string_view be looked up without making a string.
  std::map<std::string, std::string, std::less<>> files_;
};

class RecordedAudio : public platform::AudioOutput {
 public:
  explicit RecordedAudio(Journal& journal) : journal_(journal) {}

  void playEffect(const std::string& name) override { journal_.note(Event::Kind::Sound, name); }
  void playMusic(const std::string& name) override { journal_.note(Event::Kind::Music, name); }
  void stopMusic(const std::string& name) override { journal_.note(Event::Kind::MusicStop, name); }
  // Leaves no event, unlike stopMusic().
  void stopEffect(const std::string&) override {}

 private:
  Journal& journal_;
};

class RecordedWeb : public platform::Web {
 public:
  RecordedWeb(Journal& journal, std::unique_ptr<Web> web) : journal_(journal), web_(std::move(web)) {}

  std::shared_ptr<const platform::WebRequest> get(const std::string& url) override;
  void poll() override { web_->poll(); }
  bool busy() const override { return web_->busy(); }

 private:
  Journal& journal_;
  // Each request is passed on to this one after it is noted.
  std::unique_ptr<Web> web_;
};

class HeadlessSystem : public platform::System {
 public:
  HeadlessSystem(Journal& journal, const Options& options)
      : journal_(journal), dataDir_(options.dataDir), seed_(options.seed) {}

  void openUrl(const std::string& url) override { journal_.note(Event::Kind::Open, url); }
  std::string dataFolder() const override;
  platform::DisplayMetrics display() const override { return {}; }
  platform::Pixels captureScreen() override;
  // Game time, counted from a moment that the seed decides.
  std::uint32_t tickMilliseconds() const override;

 private:
  Journal& journal_;
  std::string dataDir_;
  std::uint32_t seed_;
  // Mutable, because dataFolder() is const and makes the folder on first demand.
  mutable std::optional<platform::TemporaryFolder> scratch_;
};

}  // namespace drive
