#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace com::quorbel::adv {

// Delivers a notification to the objects of its observers, as a message of the notification's name.
class NotificationCenter : public platform::Component {
 public:
  using Data = std::map<std::string, std::any>;

  struct Notification {
    platform::Handle<platform::Component> sender;
    std::string name;
    std::optional<Data> data;
  };

  // The hub ends with its scene; the next use makes a new one without observers.
  static NotificationCenter& instance();

  void AddObserver(platform::Component& observer, const std::string& name, platform::Component* sender = nullptr);
  void RemoveObserver(platform::Component& observer, const std::string& name);
  void PostNotification(platform::Component* aSender, std::string aName, std::optional<Data> aData = std::nullopt) {
    PostNotification({aSender, std::move(aName), std::move(aData)});
  }
  void PostNotification(const Notification& aNotification);

 private:
  static inline platform::Handle<NotificationCenter> _instance;

  std::map<std::string, std::vector<platform::Handle<platform::Component>>> notifications;
};

}  // namespace com::quorbel::adv
