#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace benchmark {

// A program that lies beside this one. It runs for as long as this object lives, and what it logs is dropped.
class Process {
 public:
  Process(const std::string& program, std::vector<std::string> arguments);
  Process(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  double cpuMilliseconds() const;

 private:
  pid_t id_ = 0;
};

// It counts the pages of mapped files, the pack's among them.
double peakMebibytes(pid_t process);

// Runs `work` in a copy of this process, so that it leaves nothing warm or allocated for the next measure.
void runApart(const std::function<void()>& work);
double figureFromApart(const std::function<double()>& measure);

}  // namespace benchmark
