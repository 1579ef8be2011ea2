#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/audio/audio.h"
#include "platform/core/object.h"
#include "platform/log/log.h"
#include "platform/prefs/preferences.h"
#include "platform/system/system.h"
#include "platform/web/web.h"

namespace platform {

// The components that scene data may name.
using ComponentTable = std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>>;

template <class T>
std::unique_ptr<Component> makeComponent() {
  return std::make_unique<T>();
}

// Whoever starts an engine owns these, and keeps them alive longer than it.
struct Services {
  const Resources& resources;
  Preferences& preferences;
  Web& web;
  AudioOutput& audio;
  System& system;
  BuildSettings settings;
  ComponentTable components;
  std::uint32_t seed = 0;
};

// One run of the game. Only one exists at a time; `engine()` reaches it.
class Engine {
 public:
  explicit Engine(Services services);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  const Resources& resources() const { return services_.resources; }
  Preferences& preferences() const { return services_.preferences; }
  Web& web() const { return services_.web; }
  AudioOutput& audio() const { return services_.audio; }
  System& system() const { return services_.system; }
  const BuildSettings& settings() const { return services_.settings; }

  // Uniform from `low` up to, but without, `high`.
  int randomRange(int low, int high);
  // Refuses every scheme but http, https and mailto, because addresses can come from the server.
  void openUrl(const std::string& url);

  // In order: web answers, taps, first-frame callbacks, per-frame callbacks, routines, late callbacks, then the scene
  // loads asked for.
  void frame(double seconds);
  double time() const { return time_; }
  std::uint64_t frameNumber() const { return frame_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int perSecond) { targetFrameRate_ = perSecond; }
  // No routine, scene load, tap, first frame or request is pending.
  bool idle() const;
  void setPaused(bool paused);

  // Handled in the next frame. A click is a press and a release on the same button.
  void pointerDown(Vec2 point) { pointerEvents_.push_back({point, true}); }
  void pointerUp(Vec2 point) { pointerEvents_.push_back({point, false}); }
  // Where the pointer went down in this frame, if it did.
  std::optional<Vec2> pressThisFrame() const { return pressThisFrame_; }

  // A scene answers to its full name and to its last path segment. An unknown one is a Fault.
  void loadScene(std::string_view name);
  void loadScene(int buildNumber);
  void addScene(std::string_view name);
  void unloadScene(std::string_view name);
  std::optional<std::string> fullSceneName(std::string_view name) const;
  // The last scene that was loaded in place of the others.
  const std::string& activeScene() const { return activeScene_; }
  int activeSceneNumber() const;

  // A new root of the active scene, or a last child of `parent`.
  Object& createObject(std::string name, Object* parent = nullptr);
  // Builds the objects that `node` describes, then runs their creation callbacks.
  Object& instantiate(const NodeData& node, Object* parent = nullptr);
  // A new root like `original` and what lies below it: layout and controls as they are now, without listeners, and the
  // components of the scene data made afresh.
  Object& clone(const Object& original);
  // The oldest active object of that name.
  Object* find(const std::string& name) const;
  template <class T>
  T* findComponent(const std::string& objectName) const {
    const Object* object = find(objectName);
    return object ? object->get<T>() : nullptr;
  }
  std::vector<Object*> roots() const;
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> found;
    for (const auto& scene : scenes_) scene->collect(found);
    return found;
  }

 private:
  friend class Object;
  friend class Component;

  struct PointerEvent {
    Vec2 point;
    bool down;
  };
  struct Load {
    std::string scene;
    bool replace;
  };

  void requestLoad(std::string_view name, bool replace);
  void handlePointer();
  void runCallbacks();
  void runLateCallbacks();
  void applyLoads();
  void freeDestroyed();
  Object& newScene(std::string name);
  Object& mainScene();
  Object& build(const NodeData& node, Object& parent, const Rect& parentRect, bool on, std::vector<Component*>& made);
  Object& copy(const Object& original, Object& parent, std::vector<Component*>& made);
  void attachNamed(Object& object, std::vector<std::string> names, Fields fields, std::vector<Component*>& made);

  Services services_;
  std::mt19937 random_;
  double time_ = 0;
  std::uint64_t frame_ = 0;
  int targetFrameRate_ = 30;
  bool paused_ = false;
  int lastObjectId_ = 0;

  // The first holds the objects that are kept across loads.
  std::vector<std::unique_ptr<Object>> scenes_;
  std::vector<std::unique_ptr<Object>> destroyed_;
  std::unordered_map<std::string, std::vector<Object*>> byName_;
  std::string activeScene_;
  std::deque<Load> loads_;

  std::vector<Handle<Component>> unstarted_, running_;
  Scheduler scheduler_;

  std::vector<PointerEvent> pointerEvents_;
  std::optional<Vec2> pressThisFrame_;
  Handle<Object> pressed_;
};

Engine& engine();

// A fault stops one handler, not the game.
template <class Handler>
void guarded(const Object& object, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    log::error(object.name() + ": " + failure.what());
  }
}

}  // namespace platform
