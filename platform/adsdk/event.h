/*
 * Keeps a list of callbacks and calls them in order of subscription.
 */
#pragma once

#include <functional>
#include <vector>

namespace platform::adsdk {

template <class... Details>
class Event {
 public:
  using Handler = std::function<void(const Details&...)>;

  void subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
  void raise(const Details&... details) const {
    // Runs over a copy, so a handler may subscribe others meanwhile; they wait for a later raise.
    for (const Handler& handler : std::vector(handlers_)) handler(details...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace platform::adsdk
