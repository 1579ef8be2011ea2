#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/web/web.h"

namespace platform {

// Stands in for the server: answers with the resource "server" followed by the URL's path, as a static web server
// would. Nothing leaves the machine.
class BundledWeb : public Web {
 public:
  // A name that can never resolve, for the URLs that the game composes while no server is set.
  static constexpr char kAddress[] = "https://veltran.invalid";

  explicit BundledWeb(const Resources& resources) : resources_(resources) {}

  std::shared_ptr<const WebRequest> get(const std::string& url) override;
  void poll() override;
  bool busy() const override { return !pending_.empty(); }

 private:
  const Resources& resources_;
  std::vector<std::shared_ptr<WebRequest>> pending_;
};

}  // namespace platform
