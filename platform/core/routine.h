#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/handle.h"

namespace platform {

class Component;
struct RoutineRun;

// A timed routine that has not started. Start it with Component::start, or `co_await` it inside another one, whose
// running total of waits it then shares. Routines take their parameters by value and are never capturing lambdas.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame ended) noexcept { return ended.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller) {
    frame_.promise().run = caller.promise().run;
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

// What a routine can `co_await`; made by the functions below.
struct Wait {
  enum class Kind { Seconds, Frames, EndOfFrame };
  Kind kind;
  double amount;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame waiting) const;
  void await_resume() const {}
};

// Waits add up without drift: the next step lands on the first later frame at or after the running total.
[[nodiscard]] inline Wait wait(double seconds) { return {Wait::Kind::Seconds, seconds}; }
[[nodiscard]] inline Wait waitFrames(int count) { return {Wait::Kind::Frames, static_cast<double>(count)}; }
[[nodiscard]] inline Wait nextFrame() { return waitFrames(1); }
[[nodiscard]] inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool running() const;
  void stop();

 private:
  std::weak_ptr<RoutineRun> run_;
};

// Ends when the other routine has.
Routine finished(RoutineHandle other);

// Resumes routines in the order in which they were started.
class Scheduler {
 public:
  RoutineHandle start(Component& owner, Routine routine);
  void resumeDue();
  void resumeAtEndOfFrame();
  // Frees the routines that have ended or lost their owner.
  void sweep();
  bool idle() const { return runs_.empty(); }

 private:
  static void step(RoutineRun& run);
  std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace platform
