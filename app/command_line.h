#pragma once

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <exception>

namespace app {

// Parses the options and runs the program. Whatever stops it becomes one line on stderr and the exit status.
template <class Program>
int runCommand(CLI::App& command, int argc, char** argv, Program&& program) {
  try {
    command.parse(argc, argv);
    program();
    return 0;
  } catch (const CLI::Success& answered) {
    return command.exit(answered);
  } catch (const CLI::ParseError& misuse) {
    fmt::print(stderr, "{0}: {1}; see {0} --help\n", command.get_name(), misuse.what());
    return 2;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", command.get_name(), failure.what());
    return 1;
  }
}

}  // namespace app
