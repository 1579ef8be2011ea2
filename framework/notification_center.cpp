/*
 * Passes messages between components by name. Observers register under a name, and a post sends a
 * message of that name, with the notification as its argument, to the object of each. Observers
 * are held by handles, which read as null once the component is gone; a post skips these and then
 * sweeps them out.
 */
#include "framework/notification_center.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace com::quorbel::adv {

using namespace platform;

NotificationCenter& NotificationCenter::instance() {
  if (!_instance) _instance = &engine().createObject("Quorbel Notification Center").add<NotificationCenter>();
  return *_instance;
}

void NotificationCenter::AddObserver(Component& observer, const std::string& name, Component* /*sender*/) {
  if (name.empty()) return log::info("Null name specified for notification in AddObserver.");
  auto& observers = notifications[name];
  // A second registration under the same name changes nothing, so one post does not reach an
  // observer twice.
  if (std::ranges::count(observers, &observer, &Handle<Component>::get) == 0) observers.emplace_back(&observer);
}

void NotificationCenter::RemoveObserver(Component& observer, const std::string& name) {
  const auto found = notifications.find(name);
  if (found == notifications.end()) return;
  std::erase(found->second, Handle(&observer));
  if (found->second.empty()) notifications.erase(found);
}

void NotificationCenter::PostNotification(const Notification& aNotification) {
  const std::string& name = aNotification.name;
  if (name.empty()) return log::info("Null name sent to PostNotification.");
  if (!notifications.contains(name)) return log::info("Notify list not found in PostNotification: " + name);

  // An observer may add or remove observers while it is being told.
  const auto observers = notifications[name];
  for (const auto& observer : observers) {
    // Tested at each step, because an observer told earlier may have destroyed this one.
    if (observer) observer->object().sendMessage(name, aNotification);
  }
  // The name may be gone if its last observer removed itself meanwhile, and indexing without the
  // test would bring it back with an empty list.
  if (notifications.contains(name)) std::erase(notifications[name], nullptr);
}

}  // namespace com::quorbel::adv
