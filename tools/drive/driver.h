#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace drive {

// A command that could not be carried out. The driver can go on after it.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  std::string scene = "boot";
  std::uint32_t seed = 1;
  std::string server;                   // Empty for the bundled stand-in.
  std::string dataDir;                  // Empty keeps the preferences in memory, and files in a temporary folder.
  std::vector<std::string> extraPacks;  // Files laid over the shipped pack; later ones win.
  platform::ComponentTable components;  // Added to the game's own.
  // Plain XML that the stand-in enciphers and serves in place of the shipped settings document.
  std::optional<std::string> settingsDocument;
  // Stored before the first launch.
  std::map<std::string, platform::Preferences::Value> preferences;
};

struct Event {
  enum class Kind { Sound, Music, MusicStop, Info, Warning, Error, Request, Open };

  std::uint64_t frame;
  Kind kind;
  std::string text;
};

// What does not apply is empty.
struct Situation {
  std::uint64_t frame = 0;
  std::string scene;  // The last segment of its name.
  std::string room, closeup, screen;
  std::vector<std::string> items;
  std::string selected, hint;
  std::vector<std::string> tappable;
};

struct ObjectInfo {
  std::string name, view;
  bool shown = false, takesTaps = false;
  platform::Rect rect;  // Where it lies while its view is shown.
  std::string text;
};

// The real game without a window, on a stepped clock, with sound recorded instead of played. Only one exists at a time.
// It starts with the first scene loaded and created, before that scene's first frame.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 24;

  explicit Driver(Options options = {});
  ~Driver();

  // Ends the run and starts another on the same preferences: in the given scene, or else in the first one again.
  // Frame numbers and the event log go on.
  void relaunch(const std::string& scene = "");

  void step(int frames = 1);
  // Runs frames until nothing has been pending for two in a row; fails after 120 s of game time.
  void settle();
  // These three run one frame after the release.
  void touch(platform::Vec2 point);
  void tap(const std::string& name);
  void item(const std::string& id);
  void load(const std::string& scene);
  void pause();
  void resume();

  platform::Pixels screen();
  void shot(const std::string& pngFile);

  std::uint64_t frame() const;
  Situation situation() const;
  bool canTap(const std::string& name) const;
  ObjectInfo object(const std::string& name) const;
  std::vector<ObjectInfo> objects() const;

  // The game state store.
  std::map<std::string, std::string> state() const;
  void set(const std::string& key, const std::string& value);

  std::optional<platform::Preferences::Value> pref(const std::string& key) const;
  void setPref(const std::string& key, const platform::Preferences::Value& value);

  // Everything since the start, or since `takeEvents`.
  const std::vector<Event>& events() const;
  std::vector<std::string> texts(Event::Kind kind) const;
  std::vector<Event> takeEvents();

  platform::Engine& engine();

  // When set, it is handed each frame to run, and told whether that frame answers a touch.
  std::function<void(const std::function<void()>& frame, bool touched)> aroundFrame;

 private:
  void runFrame(bool touched);

  struct Rig;
  std::unique_ptr<Rig> rig_;
};

}  // namespace drive
