/*
 * Declares web access that runs on libcurl, with its limits, while keeping curl's own header out.
 */
#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "platform/web/web.h"

namespace platform {

struct WebLimits {
  std::chrono::milliseconds timeout{10'000};
  std::size_t answerBytes = 4 << 20;
};

// Real requests: http and https only, with certificates verified.
class CurlWeb : public Web {
 public:
  explicit CurlWeb(WebLimits limits = {});
  ~CurlWeb() override;

  std::shared_ptr<const WebRequest> get(const std::string& url) override;
  void poll() override;
  bool busy() const override;

 private:
  struct Session;
  struct Transfer;

  WebLimits limits_;
  std::unique_ptr<Session> session_;
  // Declared after `session_` so that transfers are destroyed first, while the multi handle that
  // they leave still exists.
  std::list<Transfer> transfers_;
};

}  // namespace platform
