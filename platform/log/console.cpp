/*
 * Builds a log writer on spdlog that prints lines such as "name: warning: text" to stderr.
 */
#include "platform/log/console.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>

namespace platform::log {

Sink::Writer console(const char* program, bool verbose) {
  auto logger = std::make_shared<spdlog::logger>(program, std::make_shared<spdlog::sinks::stderr_color_sink_st>());
  logger->set_pattern("%n: %^%l%$: %v");
  logger->set_level(verbose ? spdlog::level::info : spdlog::level::warn);
  // The closure shares the logger, which thus lives as long as any copy of the writer.
  return [logger](Level level, std::string_view line) {
    using spdlog::level::err, spdlog::level::info, spdlog::level::warn;
    // Given as a string view, the line is not read as a format, so braces print as they are.
    logger->log(level == Level::Info      ? info
                : level == Level::Warning ? warn
                                          : err,
                spdlog::string_view_t(line.data(), line.size()));
  };
}

}  // namespace platform::log
