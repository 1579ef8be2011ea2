/*
 * Collects requests and answers them all at the next poll from bundled resources, or with an
 * error.
 */
#include "platform/web/bundled_web.h"

#include <utility>

namespace platform {

std::shared_ptr<const WebRequest> BundledWeb::get(const std::string& url) {
  return pending_.emplace_back(std::make_shared<WebRequest>(WebRequest{.url = url}));
}

void BundledWeb::poll() {
  const std::string root = std::string(kAddress) + '/';
  // The list is emptied before the answers are filled in.
  for (const auto& request : std::exchange(pending_, {})) {
    // Query and fragment do not count: `/a.json?v=2` under the root reads `server/a.json`.
    const std::string address = request->url.substr(0, request->url.find_first_of("?#"));
    if (!address.starts_with(root)) {
      request->error = "no server is set";
    } else if (const auto answer = resources_.file("server/" + address.substr(root.size()))) {
      request->text = *answer;
    } else {
      request->error = "HTTP status 404";
    }
    request->done = true;
  }
}

}  // namespace platform
