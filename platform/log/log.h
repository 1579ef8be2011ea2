#pragma once

#include <functional>
#include <string_view>

namespace platform::log {

enum class Level { Info, Warning, Error };

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

// Receives every line while it lives, in place of the sink before it. Without one, lines are dropped.
class Sink {
 public:
  using Writer = std::function<void(Level, std::string_view)>;
  explicit Sink(Writer writer);
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;
  ~Sink();

 private:
  Writer previous_;
};

}  // namespace platform::log
