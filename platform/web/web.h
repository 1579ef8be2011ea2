#pragma once

#include <memory>
#include <string>

#include "platform/core/routine.h"

namespace platform {

struct WebRequest {
  std::string url;
  bool done = false;
  std::string text;   // The body, whatever the status; empty when the transport failed.
  std::string error;  // Empty after a successful answer.
};

class Web {
 public:
  virtual ~Web() = default;

  // Returns at once. The request goes on when the caller drops it, and is done in a later `poll` at the earliest.
  virtual std::shared_ptr<const WebRequest> get(const std::string& url) = 0;
  // Called at the start of every frame; never blocks.
  virtual void poll() = 0;
  virtual bool busy() const = 0;
};

inline Routine finished(std::shared_ptr<const WebRequest> request) {
  while (!request->done) co_await nextFrame();
}

}  // namespace platform
