/*
 * Moves objects between owners and keeps the name index in step. An object is owned by its
 * parent's list, a scene by the engine's; detach takes it out, and setParent or destroy hands it
 * on. Destroying expires the whole subtree first, which empties the handles to it, and leaves the
 * freeing to the engine.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace platform {

RoutineHandle Component::start(Routine routine) { return engine().scheduler_.start(*this, std::move(routine)); }

void Object::setName(std::string name) {
  auto& index = engine().byName_;
  if (const auto entry = index.find(name_); entry != index.end()) {
    std::erase(entry->second, this);
    if (entry->second.empty()) index.erase(entry);
  }
  name_ = std::move(name);
  // expireAll calls this with the name unchanged after expire, and then the object only leaves the
  // index.
  if (alive() && !isScene() && !name_.empty()) index[name_].push_back(this);
}

void Object::setParent(Object& parent) {
  if (!alive()) return;
  parent.children_.push_back(detach());
  // This has to follow detach, which still needs the old parent_.
  parent_ = &parent;
}

Object* Object::child(std::string_view name) const {
  const auto found = std::ranges::find_if(children_, [&](const auto& each) { return each->name_ == name; });
  return found == children_.end() ? nullptr : found->get();
}

void Object::setActive(bool active) { changeOnScreen(active_, active); }

void Object::sendMessage(std::string_view name, const std::any& argument) {
  for (Component* component : below<Component>()) {
    // An earlier handler may have destroyed this component, hence the second test. A throw from
    // onMessage ends the loop and reaches the sender.
    if (component->object_ == this && component->alive()) component->onMessage(name, argument);
  }
}

void Object::keepAcrossLoads() { setParent(*engine().scenes_.front()); }

void Object::destroy() {
  if (!alive()) return;
  expireAll();
  engine().destroyed_.push_back(detach());
}

Component& Object::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // This makes wake pass over a component that is added to a destroyed object.
  if (!alive()) component->expire();
  return *components_.emplace_back(std::move(component));
}

void Object::wake(Component& component) {
  if (!component.alive()) return;
  // Queued first, so a fault in onCreate does not cost the component its first-frame callback.
  engine().unstarted_.emplace_back(&component);
  guarded(*this, [&] { component.onCreate(); });
}

std::unique_ptr<Object> Object::detach() {
  auto& siblings = isScene() ? engine().scenes_ : parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Ownership is taken before erase, which would otherwise delete the object.
  auto self = std::move(*place);
  siblings.erase(place);
  markScreenChanged();
  return self;
}

void Object::expireAll() {
  expire();
  setName(name_);
  for (const auto& component : components_) component->expire();
  for (const auto& each : children_) each->expireAll();
}

}  // namespace platform
