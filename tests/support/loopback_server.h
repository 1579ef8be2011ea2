#pragma once

#include <httplib.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/system/folders.h"

namespace support {

// Serves on a free loopback port while it lives.
class Listening {
 public:
  explicit Listening(httplib::Server& server)
      : server_(server),
        port_(server.bind_to_any_port("127.0.0.1")),
        thread_([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Listening() { server_.stop(); }

  std::string url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server& server_;
  int port_;
  std::jthread thread_;
};

// Answers every GET through one handler, on the server's own threads.
class LoopbackServer {
 public:
  explicit LoopbackServer(httplib::Server::Handler handler) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The server would not stop while it holds a connection open.
    server_.set_keep_alive_max_count(1);
    server_.Get(".*", std::move(handler));
    listening_.emplace(server_);
  }

  std::string address() const { return listening_->url(""); }

 private:
  httplib::Server server_;
  std::optional<Listening> listening_;
};

// What the build has written for a static web server to answer at that path.
inline std::string hostedAnswer(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(platform::executableFolder() + "/server" + path).rdbuf();
  return text.str();
}

}  // namespace support
