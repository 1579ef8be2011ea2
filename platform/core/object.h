#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/scene_data.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/layout.h"

namespace platform {

class Object;

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  // Runs the first step at once. The routine ends with this component.
  RoutineHandle start(Routine routine);

  // The values that the scene data holds for the object; before any creation callback of its scene.
  virtual void configure(const Fields&) {}
  virtual void onCreate() {}
  virtual void onFirstFrame() {}
  // A component that does not override this is not called again.
  virtual void onFrame() { wantsFrames_ = false; }
  // After the routines of each frame, for the components that onFrame is called for.
  virtual void onLateFrame() {}
  virtual void onPause(bool /*paused*/) {}
  virtual void onMessage(std::string_view /*name*/, const std::any& /*argument*/) {}

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  bool wantsFrames_ = true;
};

// A node of a scene. Objects are made by Engine::createObject or by loading a scene. Plain pointers and references to
// objects and components are good until the frame ends; anything kept longer is a Handle.
class Object final : public Tracked {
 public:
  const std::string& name() const { return name_; }
  void setName(std::string name);
  int id() const { return id_; }

  Object* parent() const { return parent_->isScene() ? nullptr : parent_; }
  void setParent(Object& parent);
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  Object* child(std::string_view name) const;

  // An inactive object and what lies below it are neither found, drawn, tapped nor called each frame.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return active_ && (!parent_ || parent_->activeInHierarchy()); }
  void setActive(bool active);

  RectLayout& layout() { return layout_; }
  const RectLayout& layout() const { return layout_; }

  // The creation callback runs before this returns.
  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    Component& added = attach(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    wake(added);
    return static_cast<T&>(added);
  }

  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (T* wanted = dynamic_cast<T*>(component.get())) return wanted;
    }
    return nullptr;
  }

  // The components of this object and of the active objects below it, depth first.
  template <class T>
  std::vector<T*> below() const {
    std::vector<T*> found;
    collect(found);
    return found;
  }

  void sendMessage(std::string_view name, const std::any& argument);
  void keepAcrossLoads();
  // Handles read as empty at once; the memory goes between frames.
  void destroy();

  // Where an object that is not part of a canvas stands, and how it is turned (degrees about each axis).
  Vec3 position, rotation;

 private:
  friend class Engine;
  Object(Object* parent, int id) : parent_(parent), id_(id) {}

  // Each loaded scene is an object without a parent that holds the scene's roots.
  bool isScene() const { return parent_ == nullptr; }
  Component& attach(std::unique_ptr<Component> component);
  void wake(Component& component);
  std::unique_ptr<Object> detach();
  void expireAll();

  template <class T>
  void collect(std::vector<T*>& found) const {
    if (!active_) return;
    for (const auto& component : components_) {
      if (T* wanted = dynamic_cast<T*>(component.get())) found.push_back(wanted);
    }
    for (const auto& each : children_) each->collect(found);
  }

  Object* parent_;
  int id_;
  std::string name_;
  bool active_ = true;
  RectLayout layout_;
  // What the scene data gave the object, for its clones.
  std::vector<std::string> componentNames_;
  Fields fields_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace platform
