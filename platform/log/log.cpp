/*
 * Passes lines to the one current writer, which sinks replace and restore like a stack, so they
 * must be destroyed in the reverse order of their construction.
 */
#include "platform/log/log.h"

#include <utility>

namespace platform::log {
namespace {

Sink::Writer current;

void write(Level level, std::string_view line) {
  if (current) current(level, line);
}

}  // namespace

void info(std::string_view line) { write(Level::Info, line); }
void warning(std::string_view line) { write(Level::Warning, line); }
void error(std::string_view line) { write(Level::Error, line); }

Sink::Sink(Writer writer) : previous_(std::exchange(current, std::move(writer))) {}
Sink::~Sink() { current = std::move(previous_); }

}  // namespace platform::log
