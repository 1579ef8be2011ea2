/*
 * Starts, measures and ends other processes, and runs work in forked copies of this one. A Process
 * owns its child from the spawn to the kill. runApart tells its caller of success or failure only
 * through the exit status, so figureFromApart hands its number over in a file.
 */
#include "tools/benchmark/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "platform/system/folders.h"

namespace benchmark {

Process::Process(const std::string& program, std::vector<std::string> arguments) {
  std::string path = platform::executableFolder() + "/" + program;
  // argv points into `path` and `arguments`, so neither may change before the spawn.
  std::vector<char*> argv{path.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // posix_spawn returns its error instead of setting errno. The child inherits the environment,
  // and with it the display to draw on.
  const int error = posix_spawn(&id_, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + path);
}

Process::~Process() {
  // SIGKILL cannot be caught, so the wait below is sure to end; it also clears away the dead
  // child's entry.
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

// Covers all threads of the process since its start, so a caller takes the difference of two
// readings.
double Process::cpuMilliseconds() const {
  clockid_t clock;
  timespec used;
  if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("cannot read a process's CPU time");
  }
  return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

double peakMebibytes(pid_t process) {
  constexpr std::string_view kField = "VmHWM:";
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The kernel gives this peak in kB: "VmHWM: 20480 kB" makes 20. stod skips the blanks before
    // the number and stops at the unit.
    if (line.starts_with(kField)) return std::stod(line.substr(kField.size())) / 1024;
  }
  throw std::runtime_error("a measured process has ended too soon");
}

void runApart(const std::function<void()>& work) {
  const pid_t copy = fork();
  if (copy == 0) {
    try {
      work();
      // Leaves without returning into the caller's code, which belongs to the parent alone. No
      // exit handlers run and stdio buffers are not written out.
      _exit(0);
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}\n", failure.what());
      _exit(1);
    }
  }
  int status = 0;
  // The status is also nonzero when a signal ended the copy, so a crash counts as a failure.
  if (copy < 0 || waitpid(copy, &status, 0) != copy || status != 0) throw std::runtime_error("a measure failed");
}

double figureFromApart(const std::function<double()>& measure) {
  const platform::TemporaryFolder folder;
  const std::string file = folder.path() + "/figure";
  // The copy's memory is its own, so the figure goes through a file. The stream is a temporary,
  // closed and written out before the copy exits.
  runApart([&] { std::ofstream(file) << measure(); });
  double figure = 0;
  if (!(std::ifstream(file) >> figure)) throw std::runtime_error("a measure gave no figure");
  return figure;
}

}  // namespace benchmark
